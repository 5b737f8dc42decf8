#pragma once

#include "engine/animation/animator_graph.h"
#include "engine/scene/object.h"

namespace keyhole::engine {

/// A value for each target of a graph. Positions and angles add to the rest pose and scales multiply it, so that one
/// clip serves bodies of different builds; the other properties are absolute.
using Pose = std::vector<Vec4>;

/// Ties a graph's targets to the objects below one animator. They are at rest as they stand when it is made.
class PoseBinding {
public:
    PoseBinding(const AnimatorGraph& graph, Object& root);

    const Pose& Rest() const { return _rest; }
    void Apply(const Pose& pose);

private:
    struct Bound {
        Ref<Object> object;
        Ref<Animatable> handler;
        AnimatedProperty property = AnimatedProperty::Position;
        Vec4 origin{0};
        Quat rotation;
    };

    static std::optional<Bound> Bind(Object& object, AnimatedProperty property);
    static void Write(const Bound& bound, Vec4 value);

    std::vector<Bound> _bound;
    Pose _rest;
};

}  // namespace keyhole::engine
