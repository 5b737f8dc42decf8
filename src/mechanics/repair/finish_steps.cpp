/*
 * Supplies the sounds, effects, tweens and routines from which tasks build their finish. The child
 * helpers look up a component at the moment of the call and skip a missing one. The tween helpers
 * return their tween so that a caller can append to it or wait for its end. Several callbacks keep
 * plain references to the objects they move, so those objects must outlive the tween.
 */
#include "mechanics/repair/finish_steps.h"

#include "characters/effects/effect.h"
#include "core/audio/audio_controller.h"
#include "core/constants/hashes.h"
#include "core/routines/wait_for_animation.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/renderer.h"

namespace keyhole::mechanics::steps {

namespace {

constexpr float kRetractedDepth = -2;
constexpr float kRetractTime = 0.15f;
constexpr float kShrivelTime = 0.25f;

// Both parameters are taken by value, so the coroutine owns them while it is suspended and the
// caller's copies may go.
Routine AfterAnimation(Ref<engine::Animator> animator, std::function<void()> then) {
    co_await core::WaitForAnimation(animator);
    then();
}

}  // namespace

void PlayChildSound(const engine::Component& item, float delay) {
    if (auto* source = item.GetComponentInChildren<engine::AudioSource>()) source->PlayDelayed(delay);
}

void PlayKind(engine::AudioSource& source, core::AudioType kind, bool loop) {
    core::AudioController::Instance->LoadOn(source, kind);
    source.loop = loop;
    source.Play();
}

void ShowChildEffect(const engine::Component& item) {
    // Passing true extends the search to inactive children, which an effect waiting to be shown
    // may be; HideChildEffect leaves it out.
    if (auto* effect = item.GetComponentInChildren<characters::Effect>(true)) effect->Show();
}

void HideChildEffect(const engine::Component& item) {
    if (auto* effect = item.GetComponentInChildren<characters::Effect>()) effect->Hide();
}

void UseChildAnimator(const engine::Component& item) {
    if (auto* animator = item.GetComponentInChildren<engine::Animator>()) animator->SetTrigger(core::AnimatorHash::Use);
}

void StopChildAnimator(const engine::Component& item) {
    if (auto* animator = item.GetComponentInChildren<engine::Animator>()) animator->SetEnabled(false);
}

void UseChildAnimatorThen(engine::Component& item, std::function<void()> then) {
    UseChildAnimator(item);
    item.StartRoutine(AfterAnimation(item.GetComponentInChildren<engine::Animator>(), std::move(then)));
}

void HideAll(std::span<const Ref<engine::Object>> objects) {
    for (const auto& object : objects) object->SetActive(false);
}

void HideAfter(Tween tween, engine::Transform& object) {
    tween.OnComplete([&object] { object.SetActive(false); });
}

Tween FadeTo(engine::Renderer& renderer, Color color, float duration, int slot) {
    return tween::To(
        &renderer, [&renderer, slot] { return renderer.GetColor(slot); },
        [&renderer, slot](Color now) { renderer.SetColor(now, slot); }, color, duration);
}

Tween SwingShut(engine::Transform& door, float duration) {
    return tween::LocalRotate(door, Quat(), duration).SetEase(Ease::EaseInSine);
}

// The move and the shrinking start together and last 0.15 and 0.25 seconds, so a tween appended by
// the caller starts after 0.25 seconds.
Tween RetractTentacles(engine::Transform& tentacles) {
    return tween::Sequence(&tentacles)
        .Append(tween::LocalMove(tentacles, tween::Axis::Z, kRetractedDepth, kRetractTime).SetEase(Ease::EaseInSine))
        .Join(tween::Scale(tentacles, 0, kShrivelTime).SetEase(Ease::EaseInSine));
}

// Scaling overlaps the flight, and the shrinking waits for flight and pause. With kSlowFlight the
// scale ends at 0.5 seconds, the shrinking starts at 0.45 + 0.2 = 0.65 and the object is hidden at
// 0.9. Keep the scale time below flight plus pause, or two tweens would drive the scale at once.
void FlyToHands(engine::Transform& object, Ref<engine::Transform> hands, Vec3 pickScale, FlightTimings timings) {
    tween::Scale(object, pickScale, timings.scale);
    const auto fly = [&object, hands, start = object.Position()](float t) {
        // The hands are read anew on each update so that the object follows them; if they are
        // gone, it stays where it is while the tween runs on.
        if (hands) object.SetPosition(engine::Lerp(start, hands->Position(), t));
    };
    tween::Progress(&object, timings.flight, fly).OnComplete([&object, timings] {
        HideAfter(tween::Scale(object, 0, timings.vanish).SetDelay(timings.pause), object);
    });
}

// The arc is copied into the coroutine, but its height curve is a plain pointer and must live
// until the flight ends. A duration of zero skips the loop: the collider goes off and the object
// does not move.
Routine FollowArc(Arc arc) {
    if (auto* collider = arc.object->GetComponent<engine::Collider>()) collider->SetEnabled(false);
    const Quat startRotation = arc.object->LocalRotation();
    for (float elapsed = 0; elapsed < arc.duration;) {
        elapsed += Time::Delta();
        const float t = elapsed / arc.duration;
        arc.object->SetPosition(engine::Lerp(arc.start, arc.goal->Position(), t) +
                                engine::kUp * arc.height->Evaluate(t));
        if (arc.endRotation) arc.object->SetLocalRotation(engine::Lerp(startRotation, *arc.endRotation, t));
        co_await NextFrame();
    }
}

engine::Transform& MainCamera() {
    return Ref(engine::Camera::Main())->GetTransform();
}

}  // namespace keyhole::mechanics::steps
