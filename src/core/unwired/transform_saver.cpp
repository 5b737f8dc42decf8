/*
 * Stores poses in a list of pairs that saving rewrites and loading searches. World and local poses
 * share one entry per transform, so the last save wins and a load must use the same space as that
 * save: Load after SaveLocal would apply local numbers as world ones.
 */
#include "core/unwired/transform_saver.h"

namespace keyhole::core {

void TransformSaver::Save(engine::Transform& transform) {
    Remember(transform, TransformValues(transform));
}

void TransformSaver::Save(std::span<engine::Transform* const> transforms) {
    for (engine::Transform* transform : transforms) Save(*transform);
}

void TransformSaver::SaveLocal(engine::Transform& transform) {
    Remember(transform, {transform.LocalPosition(), transform.LocalRotation()});
}

void TransformSaver::SaveLocal(std::span<engine::Transform* const> transforms) {
    for (engine::Transform* transform : transforms) SaveLocal(*transform);
}

void TransformSaver::Load(engine::Transform& transform) const {
    if (const auto* values = Find(transform)) transform.SetPositionAndRotation(values->Position, values->Rotation);
}

void TransformSaver::LoadLocal(engine::Transform& transform) const {
    if (const auto* values = Find(transform)) {
        transform.SetLocalPosition(values->Position);
        transform.SetLocalRotation(values->Rotation);
    }
}

void TransformSaver::Remember(engine::Transform& transform, TransformValues values) {
    // The sweep drops the transform's earlier entry, which keeps entries unique, and also those
    // whose reference has become empty, so the list does not fill up with them.
    std::erase_if(_defaultValues, [&](const auto& entry) { return !entry.first || entry.first == &transform; });
    _defaultValues.emplace_back(&transform, values);
}

const TransformValues* TransformSaver::Find(const engine::Transform& transform) const {
    for (const auto& [saved, values] : _defaultValues) {
        if (saved == &transform) return &values;
    }
    return nullptr;
}

}  // namespace keyhole::core
