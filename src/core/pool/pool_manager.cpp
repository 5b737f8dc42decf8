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

PoolObject* PoolManager::Dequeue(const std::string& groupKey) {
    const auto group = _objects.find(groupKey);
    while (group != _objects.end() && !group->second.empty()) {
        PoolObject* object = group->second.front();
        group->second.pop_front();
        // One that went with its scene, or that is out again, is not idle.
        if (object && !object->GetObject().IsDestroyed() && object->IsPushed()) return object;
    }
    return nullptr;
}

}  // namespace keyhole::core
