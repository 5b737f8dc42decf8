#pragma once

#include "engine/widgets/rect_transform.h"

namespace keyhole::engine {

/// What an object has from the groups and masks at and above it.
struct WidgetState {
    Rect clip;  ///< In screen pixels.
    float alpha = 1;
    bool takesTouches = true;
    bool interactable = true;
};

/// Visits the active objects from `root` down, in drawing order. The visitor must not change the tree.
void WalkWidgets(Object& root, WidgetState state, const std::function<void(Object&, const WidgetState&)>& visit);

/// The box on the screen around all that the active objects from `root` down paint, or an empty one.
Rect PaintedBounds(Object& root);

/// Calls with each enabled T of the object; the callee may add and remove components.
template <class T, class Call>
void ForEachEnabled(Object& object, Call&& call) {
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        if (T* match = component->IsEnabled() ? KindCast<T>(component) : nullptr) call(*match);
    }
}

}  // namespace keyhole::engine
