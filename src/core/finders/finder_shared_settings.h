#pragma once

#include "core/finders/component_picker.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace keyhole::core {

/// What every query preset keeps: what it hits, and where it looks for the component behind a hit.
struct FinderSharedSettings {
    void Fields(engine::FieldVisitor& field) {
        field("layerMask", layerMask);
        field("triggerInteraction", triggerInteraction);
        field("pickPlace", pickPlace);
    }

    template <class T>
    T* Pick(const std::optional<engine::RaycastHit>& hit) const {
        return hit ? ComponentPicker::GetComponent<T>(*hit->collider, pickPlace) : nullptr;
    }

    /// In the order of the colliders; a component behind two of them comes twice.
    template <class T>
    std::vector<T*> PickAll(const std::vector<engine::Collider*>& colliders) const {
        std::vector<T*> picked;
        for (const engine::Collider* collider : colliders) {
            if (T* component = ComponentPicker::GetComponent<T>(*collider, pickPlace)) picked.push_back(component);
        }
        return picked;
    }
    template <class T>
    std::vector<T*> PickAll(const std::vector<engine::RaycastHit>& hits) const {
        std::vector<engine::Collider*> colliders;
        colliders.reserve(hits.size());
        for (const engine::RaycastHit& hit : hits) colliders.push_back(hit.collider);
        return PickAll<T>(colliders);
    }

    std::vector<engine::Collider*> Overlap(const engine::Shape& shape) const {
        return engine::Physics::Overlap(shape, layerMask, triggerInteraction);
    }

    engine::LayerMask layerMask = engine::LayerMask::All();
    engine::TriggerInteraction triggerInteraction = engine::TriggerInteraction::UseGlobal;
    PickPlace pickPlace = PickPlace::Self;
};

}  // namespace keyhole::core
