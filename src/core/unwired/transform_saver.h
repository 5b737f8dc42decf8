/*
 * Pairs transforms with saved poses so that they can be put back later, any number of times, since
 * loading does not remove an entry.
 */
#pragma once

#include "engine/engine.h"

namespace keyhole::core {

struct TransformValues {
    TransformValues(Vec3 position, Quat rotation) : Position(position), Rotation(rotation) {}
    TransformValues(Vec3 position, Vec3 eulerAngles) : TransformValues(position, engine::Euler(eulerAngles)) {}
    explicit TransformValues(const engine::Transform& from) : TransformValues(from.Position(), from.Rotation()) {}

    Vec3 Position;
    Quat Rotation;
};

/// Remembers poses and puts them back. A transform that was never saved stays where it is.
class TransformSaver {
public:
    void Save(engine::Transform& transform);
    void Save(std::span<engine::Transform* const> transforms);
    void SaveLocal(engine::Transform& transform);
    void SaveLocal(std::span<engine::Transform* const> transforms);
    void Load(engine::Transform& transform) const;
    void LoadLocal(engine::Transform& transform) const;

private:
    void Remember(engine::Transform& transform, TransformValues values);
    // Null when nothing was saved. The pointer leads into the list, so it lasts only until the
    // next save.
    const TransformValues* Find(const engine::Transform& transform) const;

    // At most one entry per transform. Nothing in it tells whether the pose is a world or a local
    // one.
    std::vector<std::pair<Ref<engine::Transform>, TransformValues>> _defaultValues;
};

}  // namespace keyhole::core
