#pragma once

#include <memory>
#include <unordered_map>

#include "engine/platform/bitmap.h"
#include "engine/scene/system.h"
#include "engine/widgets/rect.h"

namespace keyhole::engine {

/// A character's outline as a distance field: a value of one half lies on the outline, and the ends of the range lie
/// kSpread inside and outside it.
struct GlyphField {
    static constexpr float kSpread = 0.15625f;  ///< As a fraction of the text's size.

    Bitmap bitmap;
    Rect box;  ///< Around the origin on the baseline, for a size of 1.
};

/// The game's typeface, and the one that stands in for characters that it lacks. A font that is not installed is
/// logged with its package.
class Fonts : public System {
public:
    Fonts();
    ~Fonts() override;

    /// For a size of 1.
    float Advance(char32_t code);
    GlyphField Field(char32_t code);

private:
    struct Faces;
    std::unique_ptr<Faces> _faces;
    std::unordered_map<char32_t, float> _advances;
};

}  // namespace keyhole::engine
