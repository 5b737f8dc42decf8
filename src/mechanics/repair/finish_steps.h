#pragma once

#include <span>

#include "core/audio/audio_type.h"
#include "engine/engine.h"

namespace keyhole::engine {
class Animator;
class AudioSource;
class Renderer;
}  // namespace keyhole::engine

/// The steps that the kinds of task share. A "child" is the first of its type on the item's object or below it; a step
/// whose child is missing does nothing.
namespace keyhole::mechanics::steps {

void PlayChildSound(const engine::Component& item, float delay = 0);
/// Loads a sound kind on the source and plays it.
void PlayKind(engine::AudioSource& source, core::AudioType kind, bool loop);
void ShowChildEffect(const engine::Component& item);
/// Only one that is showing.
void HideChildEffect(const engine::Component& item);
void UseChildAnimator(const engine::Component& item);
void StopChildAnimator(const engine::Component& item);
/// Fires the child animator's Use, and calls `then` when that animation has played.
void UseChildAnimatorThen(engine::Component& item, std::function<void()> then);

void HideAll(std::span<const Ref<engine::Object>> objects);
/// Hides the object when the tween completes.
void HideAfter(Tween tween, engine::Transform& object);
/// Changes the colour of one material slot, on this object alone.
Tween FadeTo(engine::Renderer& renderer, Color color, float duration, int slot = 0);
/// Turns a door back to its frame, as if pushed.
Tween SwingShut(engine::Transform& door, float duration);
/// A sequence that pulls tentacles back and shrinks them away.
Tween RetractTentacles(engine::Transform& tentacles);

/// Seconds.
struct FlightTimings {
    float scale;
    float flight;
    float pause;
    float vanish;
};
inline constexpr FlightTimings kSlowFlight{0.5f, 0.45f, 0.2f, 0.25f};
inline constexpr FlightTimings kQuickFlight{0.1f, 0.15f, 0.05f, 0.05f};

/// The object flies to the moving hands, taking on `pickScale`, and vanishes there.
void FlyToHands(engine::Transform& object, Ref<engine::Transform> hands, Vec3 pickScale, FlightTimings timings);

/// A flight to a goal that may move, raised by a curve.
struct Arc {
    Ref<engine::Transform> object;
    Vec3 start;
    Ref<engine::Transform> goal;
    const Curve* height;
    float duration;
    std::optional<Quat> endRotation;  ///< Local; none keeps the rotation.
};

/// Switches the object's collider off and moves it once a frame. It ends a frame after the last move.
Routine FollowArc(Arc arc);

engine::Transform& MainCamera();

}  // namespace keyhole::mechanics::steps
