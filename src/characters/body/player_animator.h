#pragma once

#include "engine/engine.h"

namespace keyhole::engine {
class Animator;
}

namespace keyhole::characters {

/// The one way to animate a body or a pair of hands. It sits beside the animator, whose events it passes on.
class PlayerAnimator : public engine::Component {
public:
    using Callback = std::function<void()>;

    void Fields(engine::FieldVisitor& field) override;

    void PlayRandomIdle();
    void TransitionToRandomRun();
    void TransitionToSyncRandomRun();
    void TransitionToSyncRandomIdle();
    void StartRun();
    /// So that a crowd does not run in step.
    void StartRunWithRandomOffset();
    void StartWalking();
    void StopRunning();
    void StopMove() { StopRunning(); }

    void TriggerAttack();
    void ClearAttack();
    void Victory();
    void TakeDamage();
    void LookAround();
    void Repair();

    void PlayVictory();
    void PlayLose();
    void PlayStanding();
    void PlayTakeDamage();
    void ActivateHeadLayer();
    void DeactivateHeadLayer();
    void Enable();
    /// Holds the pose.
    void Disable();

    void TriggerTakeScanner();
    void TriggerHideScanner();
    void SetIsScanningBool(bool value);
    void SetHasScannerBool(bool value);

    void SetHitCallback(Callback callback) { _hitCallback = std::move(callback); }
    void SetStepCallback(Callback callback) { _stepCallback = std::move(callback); }
    void SetScannerCallbacks(Callback show, Callback hide);

    /// The clips' events.
    void Hit();
    void StepSound();
    void ShowScanner();
    void HideScanner();

    /// The one named in the content, or else the first on this object or below it.
    engine::Animator& GetAnimator();

    bool IsRunning = false;

protected:
    void OnAnimationEvent(std::string_view name) override;

private:
    void SetGait(bool running, bool walking);
    void CrossFadeBothLayers(engine::NameHash state, float duration, float start);
    int HeadLayer();

    Ref<engine::Animator> animator;
    Callback _hitCallback;
    Callback _showScannerCallback;
    Callback _hideScannerCallback;
    Callback _stepCallback;
};

}  // namespace keyhole::characters
