/*
 * Objects that appear on request: one stays above a spot until it is hidden, the other hides
 * itself when its clip's time is up.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace keyhole::characters {

/// Appears above a target.
class CompleteEffect : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override { field("offsetY", offsetY); }

    void Show(const engine::Transform& target) {
        // Placed before it is shown, so it does not flash up at its old spot. The position is
        // taken once and does not follow the target.
        GetTransform().SetPosition(target.Position() + engine::kUp * offsetY);
        SetActive(true);
    }
    void Hide() { SetActive(false); }

    float offsetY = 0;
};

/// Appears for as long as its animation runs.
class ShowWithAnimation : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override { field.Required("animator", animator); }

    virtual void Show() {
        SetActive(true);
        StartRoutine(HideAfterAnimation());
    }
    void Hide() { SetActive(false); }

    Ref<engine::Animator> animator;

private:
    Routine HideAfterAnimation() {
        // The length is read once, at the start; a later change of state does not alter the wait.
        co_await Seconds(animator->CurrentStateLength());
        Hide();
    }
};

}  // namespace keyhole::characters
