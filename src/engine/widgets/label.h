#pragma once

#include "engine/widgets/graphic.h"
#include "engine/widgets/text/text_layout.h"

namespace keyhole::engine {

/// Rich text: `<color=#RRGGBB>`, `<size=N>`, `<s>` and `<br>`. A text that does not fit its rectangle is drawn smaller;
/// a side of zero sets no limit.
class Label : public Graphic {
public:
    void Fields(FieldVisitor& field) override;
    void Paint(Painter& painter) override;
    /// Around the text itself, which may spill over its rectangle.
    Rect PaintedArea() override;

    /// What the text takes up in its rectangle as it is.
    Vec2 TextSize();

    std::string text;
    float size = 40;
    Anchor align;
    bool wrap = false;
    bool strikeThrough = false;
    float weight = 0.012f;  ///< Added to each side of a stroke, as a fraction of the size.
    float outline = 0;      ///< In the same measure; at most 0.1.
    Color outlineColor = kBlack;
    bool shadow = false;

private:
    struct Request {
        std::string text;
        float size = 0;
        Vec2 room{0};
        float alignment = 0;
        bool wrap = false;
        bool struck = false;

        bool operator==(const Request&) const = default;
    };

    const TextBlock& Block();
    /// Where the text's top left corner lies in its own space.
    Vec2 Corner();

    Request _laidOut;
    TextBlock _block;
};

}  // namespace keyhole::engine
