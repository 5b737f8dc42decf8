
/*
 * Splits tagged UTF-8 into characters that each carry a style. One loop tries a line break, then a
 * tag, then a plain character, and hands breaks and characters to a callback along with the style
 * in force. ParseRichText keeps the styles, while PlainText keeps only the bytes, so both agree on
 * what counts as a tag.
 */
#include "engine/content/text.h"
#include "engine/widgets/text/text_layout.h"

namespace keyhole::engine {

namespace {

/// Takes one character off the front; bytes that are no UTF-8 give one that no font has.
char32_t TakeCharacter(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (first < 0x80) return first;
    // The leading ones of the first byte count the whole sequence: 0xC3 has two, so one byte
    // follows and the mask 0x1F leaves 3. With 0xA9 next, 3 << 6 | 0x29 gives U+00E9.
    int following = std::countl_one(first) - 1;
    char32_t code = first & (0x3F >> following);
    for (; following > 0 && !text.empty() && (text.front() & 0xC0) == 0x80; --following) {
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Bytes are missing if `following` is not used up, and a stray continuation byte yields a code
    // below 0x80. A byte that broke the sequence off stays in the text and is read next.
    return following == 0 && code >= 0x80 ? code : U'\uFFFD';
}

template <class T, class... Base>
std::optional<T> NumberAfter(std::string_view prefix, std::string_view tag, Base... base) {
    return tag.starts_with(prefix) ? ParseNumber<T>(tag.substr(prefix.size()), base...) : std::nullopt;
}

/// Follows the tags through a text.
class TagReader {
public:
    // Each property has its own stack with the base at the bottom, so tags of different kinds may
    // close in any order.
    explicit TagReader(const TextStyle& base) : _sizes{base.size}, _colors{base.color}, _struck{base.struck} {}

    TextStyle Style() const { return {_sizes.back(), _colors.back(), _struck.back()}; }

    /// Takes a known tag off the front, and tells whether there was one.
    bool Take(std::string_view& text) {
        const auto end = text.front() == '<' ? text.find('>') : std::string_view::npos;
        // An unclosed or unknown tag takes nothing off, so its `<` is then read as a plain
        // character. The text must not be empty here.
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

private:
    bool Apply(std::string_view tag) {
        constexpr std::string_view kColor = "color=#";
        // The base is never popped: a closing tag too many changes nothing, and Style can rely on
        // back().
        const auto close = [](auto& stack) { return stack.resize(std::max<std::size_t>(stack.size() - 1, 1)), true; };
        if (tag == "/size") return close(_sizes);
        if (tag == "/color") return close(_colors);
        if (tag == "/s") return close(_struck);
        if (tag == "s") return _struck.push_back(true), true;
        if (const auto size = NumberAfter<float>("size=", tag)) return _sizes.push_back(*size), true;
        if (const auto hex = NumberAfter<std::uint32_t>(kColor, tag, 16)) {
            // Eight digits carry the alpha in the lowest byte: FF000080 splits into the color
            // FF0000 and 128 / 255, about 0.5.
            const bool hasAlpha = tag.size() == kColor.size() + 8;
            _colors.emplace_back(hasAlpha ? Color::FromHex(*hex >> 8).WithAlpha((*hex & 255) / 255.0f)
                                          : Color::FromHex(*hex));
            return true;
        }
        return false;
    }

    std::vector<float> _sizes;
    std::vector<std::optional<Color>> _colors;
    std::vector<bool> _struck;
};

/// Calls with each character, its bytes and its style.
template <class Call>
void ReadRichText(std::string_view text, const TextStyle& base, Call call) {
    constexpr std::string_view kBreak = "<br>";
    TagReader tags(base);
    while (!text.empty()) {
        // TagReader does not know this tag, so it has to be caught first or it would come out as
        // text.
        if (text.starts_with(kBreak)) {
            text.remove_prefix(kBreak.size());
            call(U'\n', kBreak, tags.Style());
        } else if (!tags.Take(text)) {
            const std::string_view before = text;
            const char32_t code = TakeCharacter(text);
            call(code, before.substr(0, before.size() - text.size()), tags.Style());
        }
    }
}

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& base) {
    std::vector<StyledCharacter> characters;
    ReadRichText(text, base, [&](char32_t code, std::string_view, const TextStyle& style) {
        characters.push_back({code, style});
    });
    return characters;
}

std::string PlainText(std::string_view richText) {
    std::string plain;
    ReadRichText(richText, {}, [&](char32_t code, std::string_view bytes, const TextStyle&) {
        // A newline character in the text itself also arrives as this code, and becomes a space
        // too.
        plain += code == U'\n' ? " " : bytes;
    });
    return plain;
}

}  // namespace keyhole::engine
