/*
 * Answers PortalEnter with a chain of camera tweens: to the entrance, along the exit portal's
 * spline, then to the exit point. The player and their camera are inactive meanwhile, and both
 * portals are switched off. Whether the chain completes or is interrupted, it ends in Arrive,
 * which _isFlying lets through once per flight.
 */
#include "mechanics/portals/portals_transition.h"

#include "characters/player/movement_control.h"
#include "characters/player/player.h"
#include "characters/player/player_state_machine.h"
#include "core/events/gameplay_events.h"
#include "engine/render/cameras/virtual_camera.h"
#include "mechanics/portals/portal.h"
#include "mechanics/portals/portal_camera.h"

namespace keyhole::mechanics {

void PortalsTransition::Inject(engine::Injector& inject) {
    inject(_events, _player, _portalCamera);
    inject.Named("PlayerCamera", _playerCamera);
}

void PortalsTransition::Initialize() {
    _disposable = _events->PortalEnter.Subscribe([this](Portal* portal) { StartTransition(*portal); });
}

void PortalsTransition::Dispose() {
    _disposable = {};
}

void PortalsTransition::StartTransition(Portal& portal) {
    // A portal entered during a flight is ignored, so _currentPortal and _step keep belonging to
    // the first one.
    if (std::exchange(_isFlying, true)) return;
    _currentPortal = &portal;
    portal.Deactivate();
    portal.exitPortal->Deactivate();
    _player->SetActive(false);
    _playerCamera->SetActive(false);
    _portalCamera->SetActive(true);
    // Starting from the pose of the player's camera keeps the picture from jumping when the views
    // change over.
    _portalCamera->Place(_playerCamera->GetTransform());
    Then(_portalCamera->MoveToEnterPoint(portal.EnterPoint()), &PortalsTransition::StartFollowSpline);
}

// Chains one stage to the next. If the portal has gone by the time a stage completes, next would
// follow an empty reference, so the flight ends instead. A stage that is cut short also ends it,
// except while the world is closing.
void PortalsTransition::Then(Tween step, void (PortalsTransition::*next)()) {
    _step = step.OnComplete([this, next] { _currentPortal ? (this->*next)() : Arrive(); }).OnCutShort([this] {
        if (!engine::GetWorld().IsClosing()) Arrive();
    });
}

void PortalsTransition::StartFollowSpline() {
    Portal& exit = *_currentPortal->exitPortal;
    exit.SwitchTubesToExit();
    Then(_portalCamera->StartFollowSpline(exit.ExitSpline()), &PortalsTransition::FinishTransition);
}

void PortalsTransition::FinishTransition() {
    _portalCamera->StopFollowing();
    Then(_portalCamera->MoveToExitPoint(_currentPortal->exitPortal->ExitPoint()), &PortalsTransition::Arrive);
}

void PortalsTransition::Arrive() {
    // Clearing the flag before the kill matters: should killing the step set off its cut-short
    // callback, that nested Arrive returns here.
    if (!std::exchange(_isFlying, false)) return;
    _step.Kill();
    _portalCamera->StopFollowing();
    _portalCamera->Hide();
    // The level may have gone meanwhile.
    if (!_currentPortal) return;

    Portal& exit = *_currentPortal->exitPortal;
    exit.SwitchTubesToEnter();
    // The player is moved while still inactive, and so reappears already at the exit.
    exit.PlaceAtExit(_player->GetTransform());
    _player->SetActive(true);
    _player->Movement->ResetTargetRotation();
    _player->StateMachine->Idle();
    _playerCamera->SetActive(true);
    _currentPortal->Activate();
    exit.Activate();
}

}  // namespace keyhole::mechanics
