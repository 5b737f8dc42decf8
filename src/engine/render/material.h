#pragma once

#include <memory>

#include "engine/content/asset.h"
#include "engine/content/name_hash.h"
#include "engine/render/patterns/pattern.h"

namespace keyhole::engine {

namespace gl {
class Texture;
}
class LightMap;

/// A Solid material turns see-through by itself while its colour's alpha is below 1.
enum class Blend { Solid, Alpha, Additive };

/// How a pattern is laid on a part. All but Uv stretch one repeat over the part's bounds, and are for models that move.
enum class Projection {
    Uv,
    Wrap,   ///< Round the y axis, with the pattern's middle toward +z.
    Front,  ///< As seen from +z.
    Top,
};

/// How a surface looks. It is shared: a change shows on everything that wears it.
class Material {
public:
    /// White and matt.
    static const Material& Plain();

    void Fields(FieldVisitor& field);

    /// "_BaseColor", "_EmissionColor" and "_RimColor" are the fields below; any other name is only kept.
    Color GetColor(NameHash name) const;
    void SetColor(NameHash name, Color value);

    /// The painted pattern, or none. Made on first use, so it needs a GL context.
    const gl::Texture* GetTexture() const;
    bool IsPainted() const { return _texture != nullptr; }

    Color color;
    Color emission = kBlack;                    ///< Added, whatever the light.
    Color rim = Color{0.75f, 0.85f, 1, 0.22f};  ///< On the edges of things that move; alpha is its strength.
    float gloss = 0.25f;                        ///< 0..1, on things that move.
    bool unlit = false;                         ///< Shows its colour as it is. A baker leaves its vertex colours alone.
    bool fog = true;
    bool doubleSided = false;
    /// Faces into a wall, as the wall's own inside does: level geometry draws it only while the eye is in a wall.
    bool withinWalls = false;
    Blend blend = Blend::Solid;
    /// Where static geometry that wears this takes its light from, in place of its vertex colours.
    const LightMap* lightMap = nullptr;

    std::vector<PatternLayer> pattern;  ///< Multiplies the colour.
    Projection projection = Projection::Uv;
    Vec2 tile{1};    ///< The size of one repeat.
    Vec2 scroll{0};  ///< Repeats a second.
    int resolution = 256;

private:
    template <class Self>
    static auto* Named(Self& self, NameHash name);

    std::vector<std::pair<NameHash, Color>> _otherColors;
    mutable std::shared_ptr<gl::Texture> _texture;
};

}  // namespace keyhole::engine
