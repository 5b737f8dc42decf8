#pragma once

#include <optional>

#include "engine/math/math.h"

namespace keyhole::engine {

enum class AnimatedProperty { Position, Rotation, Scale, Color, Alpha, Active };

/// Lets a component take over a property that clips key on its object: a colour, an opacity, or a position that is not
/// simply the transform's. Unused axes of a value mean nothing.
class Animatable {
public:
    virtual ~Animatable() = default;

    /// None for a property that this component leaves to others.
    virtual std::optional<Vec4> ReadAnimated(AnimatedProperty property) const = 0;
    virtual void WriteAnimated(AnimatedProperty property, Vec4 value) = 0;
};

}  // namespace keyhole::engine
