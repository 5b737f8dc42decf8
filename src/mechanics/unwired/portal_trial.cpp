/*
 * Takes the view through a portal in separate stages. FlyIn swaps the player's camera for the
 * portal's and moves it to the entrance; FlyAlong drives it by a progress value; FinishTransition
 * moves it to the exit, where Arrive undoes the swap. The stages do not start one another.
 */
#include "mechanics/unwired/portal_trial.h"

#include "engine/platform/input.h"
#include "engine/render/cameras/virtual_camera.h"
#include "mechanics/portals/portal.h"
#include "mechanics/portals/portal_camera.h"

namespace keyhole::mechanics {

void PortalsTransitionTest::Fields(engine::FieldVisitor& field) {
    field.Required("playerCamera", _playerCamera);
    field.Required("portalCamera", _portalCamera);
    field.Required("currentPortal", _currentPortal);
    field.Required("hands", hands);
}

void PortalsTransitionTest::OnFrame() {
    const engine::Input& input = engine::GetInput();
    if (input.WasPressed(engine::Key::Up) && _currentPortal->inTriggerPlayer &&
        _currentPortal->IsPlayerLookingInPortal()) {
        FlyIn();
    }
    if (input.WasPressed(engine::Key::Down)) FlyAlong();
}

void PortalsTransitionTest::FlyIn() {
    hands->SetActive(false);
    _playerCamera->SetActive(false);
    _portalCamera->SetActive(true);
    // The portal camera starts from the player camera's pose, so the view does not jump at the
    // swap.
    _portalCamera->Place(_playerCamera->GetTransform());
    // The exit is captured by itself, so a change of `_currentPortal` during the flight does not
    // alter whose tubes switch.
    _portalCamera->MoveToEnterPoint(_currentPortal->EnterPoint()).OnComplete([exit = _currentPortal->exitPortal] {
        if (exit) exit->SwitchTubesToExit();
    });
}

void PortalsTransitionTest::FlyAlong() {
    _portalCamera->SetActive(true);
    tween::Progress(this, 1, [this](float value) {
        _portalCamera->Follow(value);
        Log::Info("{}", value);
    }).SetEase(Ease::Linear);
}

void PortalsTransitionTest::FinishTransition() {
    // Unlike FlyIn, this needs an exit portal. The callback holds a Ref, as the component may be
    // gone when the flight ends.
    _portalCamera->MoveToExitPoint(_currentPortal->exitPortal->ExitPoint()).OnComplete([trial = Ref(this)] {
        if (trial) trial->Arrive();
    });
}

void PortalsTransitionTest::Arrive() {
    Portal& exit = *_currentPortal->exitPortal;
    exit.SwitchTubesToEnter();
    hands->SetActive(true);
    exit.PlaceAtExit(hands->GetTransform());
    _portalCamera->Hide();
    _playerCamera->SetActive(true);
}

}  // namespace keyhole::mechanics
