/*
 * Drives a task from the moment a victim enters its zone until it is finished or lost. The trigger
 * handlers set and clear Player, and OnFrame does nothing without one. While the player looks at a
 * task, _timeToStart runs up to the start delay and only then does _timeToActivate fill; looking
 * away drains the second timer alone. A full timer leads to Finish, and Interrupt resets both.
 * Progress goes out through events and through Process, which subclasses override.
 */
#include "mechanics/repair/repair_item.h"

#include "characters/player/hands.h"
#include "characters/player/player.h"
#include "characters/player/player_appearance.h"
#include "characters/player/tasks_performer.h"
#include "core/audio/audio_controller.h"
#include "core/events/gameplay_events.h"
#include "core/haptics/vibrations_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/highlights.h"
#include "engine/render/renderer.h"
#include "mechanics/repair/repair_item_config.h"

namespace keyhole::mechanics {

namespace {

constexpr float kAimReach = 10;
const Vec2 kScreenCenter{0.5f};

}  // namespace

void RepairItem::Fields(engine::FieldVisitor& field) {
    field("task", task);
    field("Renderer", Renderer);
}

void RepairItem::Inject(engine::Injector& inject) {
    inject(_events, _vibrations);
}

void RepairItem::Disable() {
    availableForPlayer = false;
    for (engine::Outline* outline : GetComponentsInChildren<engine::Outline>()) outline->SetEnabled(false);
}

void RepairItem::Finish() {
    // Set before the event is raised, so listeners see a finished item. It also stops OnFrame from
    // finishing the item again.
    IsUsed = true;
    Disable();
    if (Player) Player->TasksPerformer->Deactivate();
    // Cleared so that a later OnDisabled finds nothing to stop and does not call AbortScanner
    // after the PlayScanner(false) below.
    _isSounding = false;
    _events->RepairFinished.Raise(this);
    core::AudioController::Instance->PlayScanner(false);
    _vibrations->Vibrate(core::HapticType::MediumImpact);
}

Vec3 RepairItem::Position() const {
    return _config->Position();
}

Vec3 RepairItem::BotPosition() const {
    return _config->BotPosition();
}

engine::Transform* RepairItem::UiPoint() const {
    return _config->uiPoint;
}

// Can pass 1 on the last step, so users that need a fraction must clamp it. The division relies on
// a duration above 0, which the config checks.
float RepairItem::Progression() const {
    return _timeToActivate / _config->ActivationDuration();
}

engine::Bounds RepairItem::Bounds() const {
    return Renderer->GetBounds();
}

void RepairItem::OnCreated() {
    _config = GetComponent<RepairItemConfig>();
    _config->Init();
    // The search is only a fallback for a Renderer that was not set through Fields.
    if (!Renderer) Renderer = GetComponentInChildren<engine::Renderer>();
}

void RepairItem::OnTriggerEntered(engine::Collider& other) {
    auto* player = other.GetComponentInParent<characters::Player>();
    if (!availableForPlayer || IsUsed || !player || player->role != characters::UnitRole::Victim) return;
    Player = player;
    player->TasksPerformer->Activate();
}

void RepairItem::OnTriggerExited(engine::Collider& other) {
    if (availableForPlayer && !IsUsed && other.GetComponentInParent<characters::Player>()) Interrupt();
}

void RepairItem::PlaySound() {
    core::AudioController::Instance->PlayScanner(true);
    _isSounding = true;
}

engine::Collider* RepairItem::Aim(engine::TriggerInteraction triggers) const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return nullptr;
    const auto hit = engine::Physics::Raycast(camera->ViewportPointToRay(kScreenCenter), kAimReach,
                                              _config->ActivationCheckLayers(), triggers);
    return hit ? hit->collider : nullptr;
}

Vec3 RepairItem::PointAhead() const {
    return Player->Position() + Player->GetTransform().Forward();
}

engine::Transform* RepairItem::HandsCenter() const {
    return Player->Appearance->Hands->handsCenter;
}

void RepairItem::OnFrame() {
    if (IsUsed || !Player) return;
    // A player who is caught or hidden never leaves through the zone's edge.
    if (!Player->GetObject().IsActive() || (!Player->isAlive && _timeToStart > 0)) return Interrupt();
    // One who is placed in the zone comes to life only with the countdown.
    if (!Player->isAlive) return;

    if (InViewAngle()) {
        TryStart();
        TryProcess();
        Player->TasksPerformer->TurnOnScanning();
    } else {
        ProcessBack();
    }
}

void RepairItem::OnDisabled() {
    StopWorkSound();
}

// Any repair item in the middle of the screen counts, not only this one. Which task fills depends
// on whose zone the player is in.
bool RepairItem::InViewAngle() const {
    const engine::Collider* aimed = Aim(engine::TriggerInteraction::Collide);
    return aimed && aimed->GetComponentInParent<RepairItem>();
}

void RepairItem::TryStart() {
    if (_timeToStart >= _config->StartDelay()) return;
    _timeToStart += Time::Delta();
    if (_timeToStart < _config->StartDelay()) return;
    _events->RepairStarted.Raise();
    PlaySound();
}

void RepairItem::TryProcess() {
    if (_timeToStart < _config->StartDelay()) return;
    _timeToActivate += Time::Delta();
    _events->RepairProgress.Raise(Progression());
    Process(Progression());
    if (_timeToActivate >= _config->ActivationDuration()) Finish();
}

void RepairItem::ProcessBack() {
    // The step scales with the duration, so a full bar drains in one second whatever its length:
    // at 0.7 s, a half-full timer of 0.35 s is empty after half a second.
    _timeToActivate = engine::MoveTowards(_timeToActivate, 0, Time::Delta() * _config->ActivationDuration());
    _events->RepairProgress.Raise(Progression());
    core::AudioController::Instance->AbortScanner();
    _isSounding = false;
    Process(Progression());
    Player->TasksPerformer->TurnOffScanning();
}

void RepairItem::Interrupt() {
    if (Player) Player->TasksPerformer->Deactivate();
    Player = nullptr;
    _timeToStart = _timeToActivate = 0;
    StopWorkSound();
    // Lets the subclass undo its partial look, since the bar is back at zero.
    Process(0);
    _events->RepairInterrupted.Raise();
}

void RepairItem::StopWorkSound() {
    // The flag is cleared as it is read, so repeated calls abort the scanner once. The instance is
    // checked because OnDisabled can run when the controller no longer exists.
    if (std::exchange(_isSounding, false) && core::AudioController::Instance) {
        core::AudioController::Instance->AbortScanner();
    }
}

}  // namespace keyhole::mechanics
