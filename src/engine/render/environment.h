#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace keyhole::engine {

/// The light at one place. A surface gets the ambient part (more from above than from below) and the direct part by
/// how far it faces it; a sum of 1 shows its colour as it is. The default is a studio's.
struct Lighting {
    void Fields(FieldVisitor& field);

    Vec3 ambient{0.56f, 0.57f, 0.66f};
    Vec3 direct{0.58f, 0.53f, 0.42f};
    Vec3 direction{0};  ///< Toward the light; zero means from over the viewer's shoulder.
};

/// The light on things that move through a level. It asks the probe about the points of a flat grid as they are needed,
/// and blends between them.
class LightField {
public:
    using Probe = std::function<Lighting(Vec3 point)>;

    LightField() = default;
    /// The points lie at the height of the bounds' middle, `spacing` apart, the first half a spacing from the corner.
    LightField(const Bounds& bounds, float spacing, Probe probe);

    /// None outside the bounds, seen from above.
    std::optional<Lighting> At(Vec3 position) const;

private:
    const Lighting& Sample(Vec2i point) const;

    Bounds _bounds;
    float _spacing = 1;
    Vec2i _size{0};
    Probe _probe;
    mutable std::vector<std::optional<Lighting>> _samples;
};

/// The air and light of a place. A view uses the one enabled last whose radius holds the eye; failing that, the one
/// enabled last that has no radius.
class Environment : public Component {
public:
    void Fields(FieldVisitor& field) override;

    Lighting LightAt(Vec3 position) const { return lightField.At(position).value_or(light); }
    /// How much of a colour the fog takes at that depth before the eye.
    float FogAt(float depth) const;

    float radius = 0;
    std::optional<Color> background;  ///< None: the camera's.
    Color fogColor = kClear;          ///< Alpha is how thick it gets.
    float fogStart = 4;
    float fogEnd = 30;
    Lighting light;  ///< Wherever the field does not reach.
    LightField lightField;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace keyhole::engine
