/*
 * Cuts a text into views of the caller's characters, which must outlive the pieces.
 */
#include "engine/content/text.h"

namespace keyhole::engine {

std::vector<std::string_view> SplitText(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest is always a piece: "a," gives "a" and "", and an empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

}  // namespace keyhole::engine
