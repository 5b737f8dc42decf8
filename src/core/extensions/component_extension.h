/*
 * Switches targets on and off, and fetches a component and initializes it in one step.
 */
#pragma once

#include "engine/engine.h"

namespace keyhole::core {

/// Each takes an object or a component.
struct ComponentExtension {
    static void Show(auto& target) { target.SetActive(true); }
    static void Hide(auto& target) { target.SetActive(false); }

    template <class T>
    static T* GetComponentAndInitialize(const auto& owner) {
        return Initialized(owner.template GetComponent<T>());
    }

    template <class T>
    static T* GetComponentInChildrenAndInitialize(const auto& owner) {
        return Initialized(owner.template GetComponentInChildren<T>());
    }

private:
    template <class T>
    static T* Initialized(T* component) {
        // A missing component comes back as null, so callers must test the result. Initialize runs
        // on every call, even for a component fetched before.
        if (component) component->Initialize();
        return component;
    }
};

}  // namespace keyhole::core
