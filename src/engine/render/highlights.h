#pragma once

#include "engine/animation/animatable.h"
#include "engine/render/drawable.h"

namespace keyhole::engine {

enum class OutlineMode {
    OutlineAll,  ///< Also through walls.
    OutlineVisible,
    OutlineAndSilhouette,  ///< Also through walls, where the shape is filled in.
};

/// Draws one line round all the renderers on its object and below it.
class Outline final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    Color color;
    float width = 4;  ///< Pixels, on a screen 1080 high.
    OutlineMode mode = OutlineMode::OutlineAll;
};

/// What is on its object or below it is drawn in front of the world, so that hands never poke into walls.
class Foreground final : public Component {};

/// What an object and its ancestors say about how it is drawn.
struct DrawStyle {
    explicit DrawStyle(const Object& object);

    const Outline* outline = nullptr;
    bool foreground = false;
};

/// How clips key a colour and its alpha.
std::optional<Vec4> ReadTint(Color tint, AnimatedProperty property);
void WriteTint(Color& tint, AnimatedProperty property, Vec4 value);

/// The soft glow round a lamp. Clips key its colour.
class Halo : public Drawable, public Animatable {
public:
    void Fields(FieldVisitor& field) override;
    void Submit(DrawList& list) override;
    std::optional<Vec4> ReadAnimated(AnimatedProperty property) const override;
    void WriteAnimated(AnimatedProperty property, Vec4 value) override;

    Color color{1, 0.8f, 0.5f, 0.6f};  ///< Alpha is its strength.
    float radius = 0.6f;
    Vec3 offset{0};
    float flicker = 0;  ///< 0..1.
};

/// A soft shadow on the floor under its object, which fades as the object rises.
class BlobShadow : public Drawable {
public:
    void Fields(FieldVisitor& field) override;
    void Submit(DrawList& list) override;

    Vec2 radius{0.55f};  ///< Along the object's x and z.
    float opacity = 0.5f;
    std::optional<float> floor;  ///< The floor's height; by default that of the environment's object.
};

}  // namespace keyhole::engine
