/*
 * Small components that give other code the parts of a character's body: an effect to switch,
 * landmarks to measure from and a hand to move. They hold references set through their fields and
 * keep no state of their own.
 */
#pragma once

#include "core/pool/pool_effect.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"

namespace keyhole::characters {

/// Shows and hides one effect of a character.
class EffectsController : public engine::Component {
public:
    // Required, as showing and hiding use the effect without a check.
    void Fields(engine::FieldVisitor& field) override { field.Required("effect", effect); }

    void ShowEffect() { effect->Show(); }
    void HideEffect() { effect->Hide(); }

    Ref<core::PoolEffect> effect;
};

/// The landmarks of a body.
class Parts : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override {
        field("head", head);
        field("center", center);
        field("mainCollider", mainCollider);
        field("material", material);
    }

    // Read from the transform at each call, so the result follows the body as it moves. The head
    // must be set.
    Vec3 HeadPosition() const { return head->Position(); }
    Vec3 CenterPosition() const { return center->Position(); }

    Ref<engine::Transform> head;
    Ref<engine::Transform> center;
    Ref<engine::Collider> mainCollider;
    Asset<engine::Material> material;
};

/// A hand that can be moved about apart from its arm.
class AttackHand : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override {
        field("hand", hand);
        field("container", container);
    }

    Vec3 Position() const { return hand->Position(); }
    // Moves the hand alone; the container stays put and can serve as the place to measure from.
    void SetPosition(Vec3 position) { hand->SetPosition(position); }
    Vec3 ContainerPosition() const { return container->Position(); }

    Ref<engine::Transform> hand;
    Ref<engine::Transform> container;
};

}  // namespace keyhole::characters
