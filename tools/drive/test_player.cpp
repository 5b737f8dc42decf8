#include "drive/test_player.h"

#include "characters/player/movement_control.h"
#include "drive/autoplay/tactics.h"
#include "drive/autoplay/thumbs.h"
#include "engine/render/cameras/virtual_camera.h"
#include "flow/round/players_holder.h"
#include "flow/states/game_states_manager.h"

namespace keyhole::drive {

namespace {

/// It turns as a person does: not at once, and ever more slowly toward the end. Both are per second, and a person
/// turns no faster than 300 degrees.
constexpr float kFastestTurn = 260;
constexpr float kTurnEase = 12;
constexpr float kSteadyAim = 0.05f;
/// Pixels a frame, by which it looks about while the tutorial waits for just that.
constexpr float kGlance = 6;

bool IsRoundOn() {
    using enum flow::GameStateName;
    const flow::GameStatesManager* states = flow::GameStatesManager::Instance;
    return states &&
           std::ranges::any_of(std::array{Gameplay, ContinueGameplay, StartHideGameplay, StartSeekGameplay, Tutorial},
                               [states](flow::GameStateName name) { return states->IsIn(name); });
}

/// The full deflection that moves the player that way, given that the middle of each axis is made finer.
Vec2 StickFor(Vec3 local) {
    const auto unease = [](float axis) {
        return std::copysign(std::acos(1 - std::min(std::abs(axis), 1.0f)) * 2 / engine::kPi, axis);
    };
    return engine::Normalized(Vec2(unease(local.x), unease(local.z)));
}

class TestPlayer : public AutomaticPlayer {
public:
    explicit TestPlayer(Knows knows) : _knows(knows) {}

    void Play() override {
        const flow::PlayersHolder* units = flow::PlayersHolder::Instance;
        if (!IsRoundOn() || !units || !units->Player) return Stop();
        if (!_inputs) _inputs = engine::GetWorld().GetScenes().FindFirst<core::GameInputs>(true);
        if (!_level) {
            _level = units->GetObject().GetScene().Root().GetComponentInChildren<flow::GameplayLevelInfo>();
            _tactics = {};
            _eyes = _knows == Knows::Everything ? MakeAllKnowingEyes() : MakeSeeingEyes();
        }

        const characters::Player& player = *units->Player;
        const Intent intent = _tactics.Decide(player, *_level, _eyes->Look(player, *_level));
        // Sideways the stick is slow, so it walks straight on once it nearly faces its way.
        const Vec3 local = glm::conjugate(player.Rotation()) * intent.walk;
        _thumbs.Steer(
            *_inputs,
            StickFor(local.z > 0 && engine::Angle(local, engine::kForward) < kStraightOn ? engine::kForward : local));
        _thumbs.Drag(*_inputs, DragFor(player, intent));
    }

    void Stop() override { _thumbs.Lift(); }

private:
    static constexpr float kStraightOn = 20;

    Vec2 DragFor(const characters::Player& player, const Intent& intent) const {
        if (IsWaitingForAGlance()) return {kGlance, 0};
        const characters::MovementControl& movement = *player.Movement;
        const engine::Transform& eyes = movement.camera->GetTransform();
        const Vec3 wanted = intent.watch ? *intent.watch - eyes.Position() : intent.walk;
        const auto pitch = [](Vec3 direction) { return 90 - engine::Angle(direction, engine::kUp); };
        const Vec2 error(engine::DeltaAngle(engine::Yaw(player.GetTransform().Forward()), engine::Yaw(wanted)),
                         pitch(wanted) - pitch(eyes.Forward()));
        if (wanted == Vec3(0) || glm::length(error) < kSteadyAim) return Vec2(0);

        const float seconds = Time::RealDelta();
        const Vec2 turn =
            glm::clamp(error * engine::Clamp01(kTurnEase * seconds), -kFastestTurn * seconds, kFastestTurn * seconds);
        return turn / (movement.rotationPower * movement.rotationSensitivity);
    }

    bool IsWaitingForAGlance() const { return _inputs->rotationInputView->DragCallback.HasListeners(); }

    Ref<const core::GameInputs> _inputs;
    Knows _knows;
    Ref<const flow::GameplayLevelInfo> _level;
    std::unique_ptr<Eyes> _eyes;
    Tactics _tactics;
    Thumbs _thumbs;
};

}  // namespace

std::unique_ptr<AutomaticPlayer> MakeTestPlayer(Knows knows) {
    return std::make_unique<TestPlayer>(knows);
}

}  // namespace keyhole::drive
