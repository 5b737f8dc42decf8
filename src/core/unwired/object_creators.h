/*
 * Lets callers make and delete objects through one interface, whose two implementations either
 * instantiate and destroy or borrow from the pool and give back. Implementations supply the
 * creation and the deletion of one object; the list functions of the base build on that deletion
 * and so work alike for both. A separate component fetches typed objects from the same pool
 * manager and puts them under its own container.
 */
#pragma once

#include "core/pool/pool_manager.h"

namespace keyhole::core {

/// Makes and takes away objects, without the caller knowing whether they are pooled.
class IObjectCreator {
public:
    virtual ~IObjectCreator() = default;

    virtual engine::Object& Create(const Template<>& from, engine::Transform* container) = 0;
    virtual engine::Object& Create(const Template<>& from, Vec3 position, Quat rotation,
                                   engine::Transform* container) = 0;
    // An override hides the list overload of the same name, so an implementation needs a
    // using-declaration to keep both callable.
    virtual void Delete(engine::Object& item) = 0;

    void Delete(engine::Object& item, std::vector<Ref<engine::Object>>& from);
    // Leaves the list empty and skips null entries.
    void DeleteAll(std::vector<Ref<engine::Object>>& objects);
};

class DefaultObjectsCreator : public IObjectCreator {
public:
    using IObjectCreator::Delete;

    engine::Object& Create(const Template<>& from, engine::Transform* container) override;
    engine::Object& Create(const Template<>& from, Vec3 position, Quat rotation, engine::Transform* container) override;
    void Delete(engine::Object& item) override { item.Destroy(); }
};

class PoolObjectsCreator : public engine::Component, public IObjectCreator {
public:
    using IObjectCreator::Delete;

    void Fields(engine::FieldVisitor& field) override { field("freeContainer", freeContainer); }

    engine::Object& Create(const Template<>& from, engine::Transform* container) override;
    engine::Object& Create(const Template<>& from, Vec3 position, Quat rotation, engine::Transform* container) override;
    void Delete(engine::Object& item) override;

    // Deleted objects move under this transform before they go back to the pool.
    Ref<engine::Transform> freeContainer;
};

/// Takes pooled objects for one container.
class PoolObjectsManager : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override { field("container", container); }

    template <class T>
    T* Create(const Template<T>& from, Vec3 position, Quat rotation) {
        return PoolManager::Instance->PopOrCreate(from, position, rotation, container);
    }
    template <class T>
    void Hide(std::vector<Ref<T>>& list, T* item) {
        PoolManager::Instance->HideObject(item, list);
    }

    Ref<engine::Transform> container;
};

}  // namespace keyhole::core
