/*
 * Lowers only ASCII A to Z, whatever the locale; other bytes, such as UTF-8 sequences, stay
 * unchanged.
 */
#include "meta/analytics/analytics_event.h"

namespace keyhole::meta {

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

}  // namespace keyhole::meta
