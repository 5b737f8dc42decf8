#pragma once

#include <deque>
#include <unordered_map>

#include "core/pool/pool_object.h"

namespace keyhole::core {

/// The scene-wide pool. Its groups go by object name, have no limit, and hand out their oldest idle object first.
class PoolManager : public engine::Component {
public:
    static inline Ref<PoolManager> Instance;

    void Fields(engine::FieldVisitor& field) override;

    engine::Transform& FreeContainer() const { return freeContainer ? *freeContainer : GetTransform(); }

    /// An idle object of the template's group or a new one, placed and popped.
    template <class T>
    T* PopOrCreate(const Template<T>& from, Vec3 position, Quat rotation, engine::Transform* parent) {
        return dynamic_cast<T*>(&Take(from, position, rotation, parent));
    }
    template <class T>
    T* PopOrCreate(const Template<T>& from, engine::Transform* parent) {
        return PopOrCreate(from, {}, {}, parent);
    }
    template <class T>
    T* PopOrCreate(const Template<T>& from, Vec3 position, Quat rotation) {
        return PopOrCreate(from, position, rotation, freeContainer);
    }

    /// The oldest idle object of the group, not yet popped; none when there is none, or when it is no T, which then
    /// stays in the pool.
    template <class T = PoolObject>
    T* Pop(const std::string& groupKey) {
        return dynamic_cast<T*>(Oldest(groupKey)) ? static_cast<T*>(Dequeue(groupKey)) : nullptr;
    }

    template <class T>
    T* CreateObject(const Template<T>& from, Vec3 position, Quat rotation, engine::Transform* parent) {
        return from.Instantiate(position, rotation, parent);
    }

    /// For PoolObject::Push.
    void Push(const std::string& groupKey, PoolObject& value);

    template <class Pointer>
    void ClearList(std::vector<Pointer>& list) {
        ClearArray(list);
        list.clear();
    }
    /// Pushes every element and leaves none in its place.
    template <class Pointers>
    void ClearArray(Pointers& array) {
        for (auto& slot : array) {
            if (const auto item = std::exchange(slot, nullptr)) item->Push();
        }
    }
    template <class T>
    void HideObject(T* item, std::vector<Ref<T>>& list) {
        if (!item) return;
        std::erase(list, item);
        item->Push();
    }

    /// Makes idle objects ahead of need.
    void Load(const Template<PoolObject>& from, int count, engine::Transform* parent);

    Ref<engine::Transform> freeContainer;
    Ref<engine::Transform> preloadContainer;
    std::vector<Template<PoolObject>> preloadObjects;

private:
    void OnCreated() override;
    PoolObject& Take(const Template<PoolObject>& from, Vec3 position, Quat rotation, engine::Transform* parent);
    PoolObject* Dequeue(const std::string& groupKey);
    /// The one that Dequeue would give, left in its place.
    PoolObject* Oldest(const std::string& groupKey);

    std::unordered_map<std::string, std::deque<Ref<PoolObject>>> _objects;
};

}  // namespace keyhole::core
