#pragma once

#include "engine/widgets/graphic.h"
#include "engine/widgets/sprite.h"

namespace keyhole::engine {

enum class ImageMaterial { None, Grey };
/// From the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };
/// The sprite whole and in shape, cropped to cover the rectangle, or stretched over it. A frame to be covered
/// stays empty while it has no sprite.
enum class ImageFit { Contain, Cover, Stretch };

/// A sprite tinted by `color`, or without one a plain panel; either may have round corners and trim. The colour's alpha
/// fades the trim too.
class Image : public Graphic {
public:
    void Fields(FieldVisitor& field) override;
    void Paint(Painter& painter) override;

    Sprite sprite;
    ImageFit fit = ImageFit::Contain;
    ImageMaterial material = ImageMaterial::None;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;

    float radius = 0;                  ///< Held to half the shorter side, so a large one makes a disc or a pill.
    std::optional<Color> bottomColor;  ///< Makes a gradient down from `color`.
    float softness = 0;                ///< The width over which the outline fades, for glows.
    bool hollow = false;               ///< Only the border is drawn.
    float border = 0;
    Color borderColor;
    float edge = 0;  ///< A thick lower edge in a darker shade, inside the rectangle.
    float shadow = 0;
    Color shadowColor{0, 0, 0, 0.4f};
};

}  // namespace keyhole::engine
