#include "core/pool/pool_manager.h"

namespace keyhole::core {

void PoolManager::Fields(engine::FieldVisitor& field) {
    field("freeContainer", freeContainer);
    field("preloadContainer", preloadContainer);
    field("preloadObjects", preloadObjects);
}

void PoolManager::Push(const std::string& groupKey, PoolObject& value) {
    value.OnPush();
    // Its own scale and pose stay as they are, whatever scaled parents it passes through.
    if (value.moveToContainerOnHide) value.GetTransform().SetParent(&FreeContainer(), false);
    // An object that was shown again without a pop is still in its group.
    auto& group = _objects[groupKey];
    if (std::ranges::find(group, &value, &Ref<PoolObject>::Get) == group.end()) group.emplace_back(&value);
}

void PoolManager::Load(const Template<PoolObject>& from, int count, engine::Transform* parent) {
    for (int i = 0; i < count; ++i) CreateObject(from, {}, {}, parent)->Push();
}

void PoolManager::OnCreated() {
    Instance = this;
    engine::Transform& container = preloadContainer ? *preloadContainer : GetTransform();
    for (const auto& preloaded : preloadObjects) CreateObject(preloaded, container.Position(), {}, &container)->Push();
}

PoolObject& PoolManager::Take(const Template<PoolObject>& from, Vec3 position, Quat rotation,
                              engine::Transform* parent) {
    PoolObject* object = Dequeue(from.GetName());
    if (object) {
        object->GetTransform().SetParent(parent, false);
        object->GetTransform().SetPositionAndRotation(position, rotation);
    } else {
        object = CreateObject(from, position, rotation, parent);
    }
    object->OnPop();
    return *object;
}

PoolObject* PoolManager::Oldest(const std::string& groupKey) {
    const auto group = _objects.find(groupKey);
    if (group == _objects.end()) return nullptr;
    auto& queue = group->second;
    // One that went with its scene, or that is out again, is not idle.
    const auto isIdle = [](const PoolObject* object) {
        return object && !object->GetObject().IsDestroyed() && object->IsPushed();
    };
    while (!queue.empty() && !isIdle(queue.front())) queue.pop_front();
    return queue.empty() ? nullptr : queue.front().Get();
}

PoolObject* PoolManager::Dequeue(const std::string& groupKey) {
    PoolObject* object = Oldest(groupKey);
    if (object) _objects[groupKey].pop_front();
    return object;
}

}  // namespace keyhole::core
