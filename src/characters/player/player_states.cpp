/*
 * Runs the player's behaviour state by state. On entry a state subscribes to the input it answers
 * to and keeps the subscriptions in _input until Clear empties it. A press takes the idle state to
 * running, where drags move the player and a release leads back to idle. The states reach the
 * player's parts through Controller, which Initialize finds on the state machine's object, so it
 * has to run before a state is entered.
 */
#include "characters/player/player_states.h"

#include "characters/player/player_parts.h"
#include "core/haptics/vibrations_event_channel.h"
#include "core/input/input_handler.h"
#include "ui/arrows/closest_enemy_indicator.h"

namespace keyhole::characters {

using core::InputHandler;

void PlayerState::Initialize(core::AnimStateMachine& machine) {
    AnimStateMachineState::Initialize(machine);
    Controller = machine.GetComponent<Player>();
}

void PlayerState::ListenToLooking() {
    _input += InputHandler::OnRotate.Subscribe([this](Vec2 drag) { Controller->Movement->Rotate(drag); });
}

void DeactivatedPlayerState::OnStateEnter() {
    PlayerState::OnStateEnter();
    Controller->Attack->Clear();
    Controller->Attack->Deactivate();
    Controller->Appearance->HideGlow();
    if (Controller->Animator) Controller->Animator->PlayRandomIdle();
    // Must come before ListenToLooking: the other way round, this state's own subscription to
    // OnRotate would be dropped with the rest.
    InputHandler::RemoveRotateAllListeners();
    ListenToLooking();
}

void DeactivatedPlayerState::OnStateExit() {
    // Entry switches the attack off for either role, but only a hunter gets it back.
    if (Controller->role == UnitRole::Hunter) Controller->Attack->Activate();
    PlayerState::OnStateExit();
}

void IdlePlayerState::OnStateEnter() {
    PlayerState::OnStateEnter();
    Controller->isAlive = true;
    Controller->indicator->Activate();
    InputHandler::RemoveRotateAllListeners();
    _input += InputHandler::OnDown.Subscribe([this](const core::InputResult&) { StartMove(); });
    ListenToLooking();
    // A press that began before this state was entered has already been raised, so a finger still
    // down is asked for as well.
    if (InputHandler::IsDown()) StartMove();
}

void IdlePlayerState::StartMove() {
    Controller->StateMachine->Run();
}

void IdlePlayerState::OnStateExit() {
    PlayerState::OnStateExit();
    Controller->indicator->Deactivate();
}

void RunPlayerState::OnStateEnter() {
    PlayerState::OnStateEnter();
    Controller->indicator->Activate();
    if (Controller->Animator) Controller->Animator->StartRun();
    Controller->Movement->IsRunning = true;
    _input += InputHandler::OnDrag.Subscribe([this](const core::InputResult& result) { Move(result); });
    _input += InputHandler::OnUp.Subscribe([this](const core::InputResult&) { StopRun(); });
    ListenToLooking();
    // After a tap shorter than a frame, the release has come and gone already.
    if (!InputHandler::IsDown()) StopRun();
}

// Leaving without a release, as on a death in mid-run, skips StopRun, so the animation is stopped
// here too. After a release it is stopped twice.
void RunPlayerState::OnStateExit() {
    Controller->indicator->Deactivate();
    Controller->Movement->IsRunning = false;
    if (Controller->Animator) Controller->Animator->StopMove();
    PlayerState::OnStateExit();
}

void RunPlayerState::Move(const core::InputResult& result) {
    Controller->Movement->Move(result);
    // Read after Move, so that the sounds get the value as that call leaves it.
    const float speed = Controller->Movement->SpeedProgression;
    if (Controller->role == UnitRole::Victim) Controller->Sounds->UpdateSound(speed);
    Controller->Sounds->TryPlayFootStep(speed);
}

void RunPlayerState::StopRun() {
    if (Controller->Animator) Controller->Animator->StopMove();
    Controller->Movement->StopRun();
    Controller->StateMachine->Idle();
    Controller->Sounds->UpdateSound(0);
}

void DeathPlayerState::OnStateEnter() {
    PlayerState::OnStateEnter();
    Player& player = *Controller;
    player.isAlive = false;
    player.indicator->Deactivate();
    player.indicator->HideArrows();
    // Comes after isAlive is lowered, so listeners to Died already find the player dead.
    player.CallDied();
    player.VibrationsEvents->Vibrate.Raise(engine::HapticType::MediumImpact);
}

void DeathPlayerState::OnStateExit() {
    PlayerState::OnStateExit();
    Controller->Movement->StopRun();
}

}  // namespace keyhole::characters
