#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace keyhole::core {

enum class PickPlace {
    Self,
    Parent,    ///< The object or its nearest ancestor that has one.
    Children,  ///< The object or its first descendant that has one.
    AttachedRigidbody,
};

/// Finds the game component behind a collider, another component or an object.
struct ComponentPicker {
    /// Only a collider has an attached rigid body.
    template <class T>
    static T* GetComponent(const engine::Object& object, PickPlace place) {
        switch (place) {
            case PickPlace::Self: return object.GetComponent<T>();
            case PickPlace::Parent: return object.GetComponentInParent<T>();
            case PickPlace::Children: return object.GetComponentInChildren<T>();
            default: return nullptr;
        }
    }
    template <class T>
    static T* GetComponent(const engine::Component& container, PickPlace place) {
        return GetComponent<T>(container.GetObject(), place);
    }
    template <class T>
    static T* GetComponent(const engine::Collider& collider, PickPlace place) {
        if (place != PickPlace::AttachedRigidbody) return GetComponent<T>(collider.GetObject(), place);
        const engine::Rigidbody* body = collider.AttachedRigidbody();
        return body ? body->GetComponent<T>() : nullptr;
    }

    template <class T, class Source>
    static bool TryGetComponent(const Source& source, PickPlace place, T*& component) {
        component = GetComponent<T>(source, place);
        return component != nullptr;
    }
};

struct CollisionUtility {
    template <class T>
    static T* GetComponentOnRigidbody(const engine::Collider& collider) {
        return ComponentPicker::GetComponent<T>(collider, PickPlace::AttachedRigidbody);
    }
};

}  // namespace keyhole::core
