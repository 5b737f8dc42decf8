/*
 * Runs a boost from touch to end. The first touch by a player applies it, shows the badge and
 * starts a countdown; the countdown's end and the disabling of the component both lead to End,
 * which reverts it. Subclasses supply Apply and Revert, while _isPicked and _isInForce keep each
 * from running twice for one pick.
 */
#include "mechanics/power_ups/power_up.h"

#include "characters/player/movement_control.h"
#include "characters/player/player.h"
#include "core/audio/audio_controller.h"
#include "engine/physics/collider.h"
#include "ui/round/power_up_view.h"

namespace keyhole::mechanics {

namespace {

constexpr float kEffectAheadRunning = 1.5f;
constexpr float kEffectAheadStanding = 0.2f;

}  // namespace

void PowerUp::Fields(engine::FieldVisitor& field) {
    field("type", type);
    field("pickDuration", pickDuration);
    field("buyDuration", buyDuration);
    field("name", name);
    field("description", description);
    field("icon", icon);
    field("buttonIcon", buttonIcon);
    field.Required("pickEffect", pickEffect);
    field.Required("appearance", appearance);
    field.Required("mesh", mesh);
}

// The duration is read when the power-up is touched, so this or SetDuration has to be called
// before that to count.
void PowerUp::Construct(ui::PowerUpView* view, bool usePickDuration) {
    _view = view;
    _duration = usePickDuration ? pickDuration : buyDuration;
}

void PowerUp::HideAppearance() {
    mesh->SetActive(false);
}

void PowerUp::ActivateView() {
    if (_view) _view->Activate(type, std::to_string(_duration), icon);
}

void PowerUp::DeactivateView() {
    if (_view) _view->Deactivate(*this);
}

void PowerUp::OnCreated() {
    Construct(engine::GetWorld().GetScenes().FindFirst<ui::PowerUpView>(true), true);
}

void PowerUp::OnTriggerEntered(engine::Collider& other) {
    auto* player = other.GetComponentInParent<characters::Player>();
    // The player test comes first, so a bot passing through does not use the power-up up.
    if (!player || std::exchange(_isPicked, true)) return;
    _unit = player;
    ShowPickEffect(*player);
    appearance->SetActive(false);
    // Set before Apply, so that a disabling from here on finds something to revert.
    _isInForce = true;
    Apply(*player);
    ActivateView();
    StartRoutine(CountDown());
}

void PowerUp::ShowPickEffect(const characters::Player& player) {
    // A running player gets the effect further ahead, in the direction of movement, which need not
    // be where they face.
    const Vec3 ahead = player.Movement->IsRunning
                           ? engine::Normalized(player.Movement->MovementDirection) * kEffectAheadRunning
                           : player.GetTransform().Forward() * kEffectAheadStanding;
    pickEffect->GetTransform().SetPosition(player.Position() + ahead);
    pickEffect->SetActive(true);
}

Routine PowerUp::CountDown() {
    core::AudioController::Instance->PlayOneShot(core::AudioType::BoosterActivate);
    // A duration of 3 shows 3, 2 and 1 for a second each and then ends; with 0 the loop is skipped
    // and the boost ends at once.
    for (int left = _duration; left > 0; --left) {
        if (_view) _view->SetTime(type, std::to_string(left));
        co_await Seconds(1);
    }
    core::AudioController::Instance->PlayOneShot(core::AudioType::BoosterEnd);
    End();
}

void PowerUp::End() {
    // Disabling after the time has run out comes here a second time and finds the flag already
    // cleared. While the world closes nothing is reverted, as the objects involved may be going
    // too.
    if (!std::exchange(_isInForce, false) || engine::GetWorld().IsClosing()) return;
    StopAllRoutines();
    DeactivateView();
    if (_unit) Revert(*_unit);
}

}  // namespace keyhole::mechanics
