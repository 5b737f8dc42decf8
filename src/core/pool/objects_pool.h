/*
 * Recycles components through a queue: Pop takes from the front and Push adds to the back, so the
 * object that has rested longest goes out first. AllObjects lists everything ever made, whether
 * idle or out. Pop initializes the pool on first use, so an earlier Initialize only moves the cost
 * of creation ahead.
 */
#pragma once

#include <deque>

#include "engine/engine.h"

namespace keyhole::core {

struct IInitialize {
    virtual ~IInitialize() = default;
    virtual void Initialize() = 0;
};

struct IActivable {
    virtual ~IActivable() = default;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

struct ITransformable {
    virtual ~ITransformable() = default;
    virtual void Parent(engine::Transform* parent) = 0;
    virtual void SetPosition(Vec3 position) = 0;
    virtual void SetLocalPosition(Vec3 localPosition) = 0;
};

/// A small pool of one kind of component, which has the three interfaces above. It grows by its capacity when it runs
/// dry.
template <class T>
class ObjectsPool : public engine::Component, public IInitialize {
public:
    void Fields(engine::FieldVisitor& field) override {
        field("capacity", _capacity);
        field("objectTemplates", _objectTemplates);
        field("popParent", _popParent);
        field("pushParent", _pushParent);
        field.Check(_capacity > 0 && !_objectTemplates.empty(), "needs a capacity and at least one template");
    }

    bool IsInitialized() const { return _isInitialized; }
    const std::vector<Ref<T>>& AllObjects() const { return _allObjects; }

    void Initialize() override {
        // Parents set in the fields or by LoadContainer are kept; the pool's own transform fills
        // in for a missing one.
        if (!_popParent) _popParent = &GetTransform();
        if (!_pushParent) _pushParent = &GetTransform();
        ScaleUpPool();
        _isInitialized = true;
    }

    // With a capacity of 5, the sixth Pop without a Push in between makes five more, ten in all.
    virtual void ScaleUpPool() {
        for (int i = 0; i < _capacity; ++i) {
            // The template is drawn anew for each object, so a pool with several templates holds a
            // random mix.
            T* object = _objectTemplates[Random::Index(_objectTemplates.size())].Instantiate(_pushParent);
            // Comes before Push, which already calls Deactivate and Parent on the object.
            object->Initialize();
            _allObjects.emplace_back(object);
            Push(*object);
        }
    }

    virtual T& Pop(engine::Transform* popParent = nullptr) {
        if (!_isInitialized) Initialize();
        if (_pooledObjects.empty()) ScaleUpPool();
        const Ref<T> object = _pooledObjects.front();
        _pooledObjects.pop_front();
        object->Activate();
        // A parent given by the caller holds for this one Pop; Push puts the object back under the
        // pool's push parent.
        object->Parent(popParent ? popParent : _popParent.Get());
        return *object;
    }

    // Expects an object that is out, and once for each Pop, since the queue takes whatever it is
    // given.
    virtual void Push(T& object) {
        object.Deactivate();
        object.Parent(_pushParent);
        object.SetPosition(_pushParent->Position());
        _pooledObjects.emplace_back(&object);
    }

    // Changes where later pops and pushes put their objects; those already placed stay where they
    // are.
    void LoadContainer(engine::Transform* container) { _popParent = _pushParent = container; }

protected:
    std::vector<Ref<T>> _allObjects;

private:
    int _capacity = 5;
    std::vector<Template<T>> _objectTemplates;
    Ref<engine::Transform> _popParent;
    Ref<engine::Transform> _pushParent;
    std::deque<Ref<T>> _pooledObjects;
    bool _isInitialized = false;
};

}  // namespace keyhole::core
