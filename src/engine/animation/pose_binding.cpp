/*
 * Looks up the object and property behind each target of a graph once, then writes whole poses to
 * them. The constructor records how each object stands, and Write combines every value with that
 * record. `_bound`, `_rest` and each pose share one index, the target's place in the graph.
 */
#include "engine/animation/pose_binding.h"

#include "engine/platform/log.h"

namespace keyhole::engine {

PoseBinding::PoseBinding(const AnimatorGraph& graph, Object& root) {
    for (const auto& [written, property] : graph.targets) {
        // A closing question mark lets a target be absent without an error: "Hat?" looks for
        // "Hat".
        const bool optional = written.ends_with('?');
        const std::string_view path(written.data(), written.size() - (optional ? 1 : 0));
        Object* object = path == "." ? &root : root.Find(path);
        const std::optional<Bound> bound = object ? Bind(*object, property) : std::nullopt;
        if (!bound && !optional) {
            Log::Error("{}: {} has no \"{}\" with a {} to animate", graph.source, root.Path(), path,
                       EnumName(property));
        }
        // A target that was not found still takes a slot, or the indices after it would shift. Its
        // object is empty, so Apply passes over it.
        _bound.push_back(bound.value_or(Bound()));
        // The rest pose must change nothing when written: 0 where Write adds, 1 where it
        // multiplies, and the value found where it replaces.
        switch (property) {
            case AnimatedProperty::Position:
            case AnimatedProperty::Rotation: _rest.emplace_back(0); break;
            case AnimatedProperty::Scale: _rest.emplace_back(1); break;
            default: _rest.push_back(_bound.back().origin);
        }
    }
}

std::optional<PoseBinding::Bound> PoseBinding::Bind(Object& object, AnimatedProperty property) {
    // Components come before the transform, and the first that can read the property gets it.
    for (Animatable* handler : object.GetComponents<Animatable>()) {
        if (const auto value = handler->ReadAnimated(property)) return Bound{&object, handler, property, *value};
    }
    const Transform& transform = object.GetTransform();
    Bound bound{&object, nullptr, property};
    switch (property) {
        case AnimatedProperty::Position: bound.origin = Vec4(transform.LocalPosition(), 0); break;
        case AnimatedProperty::Rotation: bound.rotation = transform.LocalRotation(); break;
        case AnimatedProperty::Scale: bound.origin = Vec4(transform.LocalScale(), 0); break;
        case AnimatedProperty::Active: bound.origin.x = object.IsActiveSelf() ? 1 : 0; break;
        default: return std::nullopt;
    }
    return bound;
}

void PoseBinding::Apply(const Pose& pose) {
    for (std::size_t i = 0; i < _bound.size(); ++i) {
        if (_bound[i].object) Write(_bound[i], pose[i]);
    }
}

void PoseBinding::Write(const Bound& bound, Vec4 value) {
    using enum AnimatedProperty;
    // A rotation without a handler has an origin of 0, so this leaves it as it is; its rest is the
    // quaternion applied below.
    if (bound.property == Position || bound.property == Rotation) value += bound.origin;
    if (bound.property == Scale) value *= bound.origin;
    if (bound.handler) return bound.handler->WriteAnimated(bound.property, value);

    Transform& transform = bound.object->GetTransform();
    if (bound.property == Position) transform.SetLocalPosition(Vec3(value));
    // The clip's turn comes first and the rest rotation after it, so the angles are about the axes
    // of the object at rest.
    if (bound.property == Rotation) transform.SetLocalRotation(bound.rotation * Euler(Vec3(value)));
    if (bound.property == Scale) transform.SetLocalScale(Vec3(value));
    // Fades pass through fractions, so the object changes over at the halfway mark.
    if (bound.property == Active) bound.object->SetActive(value.x >= 0.5f);
}

}  // namespace keyhole::engine
