#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/widgets/rect.h"

namespace keyhole::engine {

class Fonts;

struct TextStyle {
    float size = 0;
    std::optional<Color> color;  ///< None: the label's.
    bool struck = false;

    bool operator==(const TextStyle&) const = default;
};

struct StyledCharacter {
    char32_t code;
    TextStyle style;
};

/// Reads UTF-8 with the tags `<color=#RRGGBB>`, `<size=N>`, `<s>` and `<br>`. Anything else in brackets is text.
std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& base);
/// The text without its tags, with a space for each line break.
std::string PlainText(std::string_view richText);

struct PlacedCharacter : StyledCharacter {
    Vec2 origin;  ///< On the baseline, from the top left of the block.
    float advance;
};

struct TextBlock {
    std::vector<PlacedCharacter> characters;
    Vec2 size{0};
};

/// Breaks lines at spaces and between Chinese characters to keep within `maxWidth`; a longer word sticks out.
/// `alignment` runs from 0 (left) to 1 (right).
TextBlock LayOutText(const std::vector<StyledCharacter>& text, Fonts& fonts, float maxWidth, float alignment);

}  // namespace keyhole::engine
