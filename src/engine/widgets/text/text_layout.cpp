/*
 * Places styled characters line by line, with y growing upwards, so lines go down into negative y.
 * For each line, LineEnd finds the range, a first pass measures it and a second sets the pen
 * positions. Alignment takes two steps because the block's width is known only after the last
 * line.
 */
#include "engine/widgets/text/text_layout.h"

#include "engine/widgets/text/fonts.h"

namespace keyhole::engine {

namespace {

// As fractions of the size. Capitals sit in the middle of their line.
constexpr float kLineHeight = 1.16f;
constexpr float kAscent = 0.93f;
constexpr float kTracking = 0.012f;

constexpr char32_t kFirstIdeograph = 0x2E80;

float AdvanceOf(const StyledCharacter& character, Fonts& fonts) {
    return (fonts.Advance(character.code) + kTracking) * character.style.size;
}

/// Where the line that starts at `begin` ends, short of the space or break that parts it from the next.
std::size_t LineEnd(const std::vector<StyledCharacter>& text, std::size_t begin, Fonts& fonts, float maxWidth) {
    std::size_t lastBreak = begin;
    float width = 0;
    for (std::size_t i = begin; i < text.size(); ++i) {
        if (text[i].code == U'\n') return i;
        if (text[i].code == U' ' || text[i].code >= kFirstIdeograph) lastBreak = i;
        width += AdvanceOf(text[i], fonts);
        // With no break after `begin` the word runs on past the limit, which also ensures that a
        // line cut here is not empty.
        if (width > maxWidth && lastBreak > begin) return lastBreak;
    }
    return text.size();
}

}  // namespace

TextBlock LayOutText(const std::vector<StyledCharacter>& text, Fonts& fonts, float maxWidth, float alignment) {
    TextBlock block;
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = LineEnd(text, begin, fonts, maxWidth);
        // Starting from the first character gives an empty line the height of its own line break.
        float size = text[begin].style.size;
        float width = 0;
        for (std::size_t i = begin; i < end; ++i) {
            size = std::max(size, text[i].style.size);
            width += AdvanceOf(text[i], fonts);
        }
        // Shifted left by its own share now and right by the block's at the end: at alignment 0.5,
        // a line of 60 in a block of 100 starts at -30 + 50 = 20.
        Vec2 pen(-width * alignment, -block.size.y - size * kAscent);
        for (std::size_t i = begin; i < end; ++i) {
            pen.x += block.characters.emplace_back(PlacedCharacter{text[i], pen, AdvanceOf(text[i], fonts)}).advance;
        }
        block.size = {std::max(block.size.x, width), block.size.y + size * kLineHeight};
        // A space or line break is swallowed, but an ideograph has to open the next line.
        begin = end < text.size() && text[end].code >= kFirstIdeograph ? end : end + 1;
    }
    for (PlacedCharacter& character : block.characters) character.origin.x += block.size.x * alignment;
    return block;
}

}  // namespace keyhole::engine
