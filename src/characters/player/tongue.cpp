/*
 * Moves the tongue through the z scale of one container: 0 is rolled in, 1 is its length at rest,
 * and more reaches for a target. Enabling the object rolls it out, while Hide rolls it in and then
 * deactivates the object. The animator's "Attack" event runs the damage callback. ScaleToTarget
 * and ScaleBack are to be called every frame until they return true.
 */
#include "characters/player/tongue.h"

#include "core/constants/hashes.h"
#include "core/extensions/transform_extension.h"
#include "core/extensions/vector_extensions.h"
#include "engine/animation/animator.h"

namespace keyhole::characters {

namespace {

constexpr float kRollSeconds = 0.5f;
constexpr float kTurnBackSeconds = 0.35f;

}  // namespace

void Tongue::Fields(engine::FieldVisitor& field) {
    field("hitPoint", hitPoint);
    field("startPoint", startPoint);
    field("scaleContainer", scaleContainer);
    field("scaleMultiplier", scaleMultiplier);
    field("moveSpeed", moveSpeed);
    field("animator", animator);
}

void Tongue::Show() {
    // While rolling in, the object is still active, so activating it would change nothing.
    // Switching it off first lets OnEnabled run again and roll out from 0; killing the tween keeps
    // its completion from hiding the tongue later.
    if (std::exchange(_hiding, false)) {
        _rolling.Kill();
        SetActive(false);
    }
    SetActive(true);
}

void Tongue::OnEnabled() {
    // An object enabled again in mid-hide keeps rolling in; a roll-out here would kill that tween
    // and its completion.
    if (_hiding) return;
    core::TransformExtension::SetLocalScaleZ(*scaleContainer, 0);
    RollTo(1).OnComplete([this] { IsActive = true; });
}

void Tongue::Hide() {
    if (!GetObject().IsActiveSelf()) return;
    _hiding = true;
    RollTo(0).OnComplete([this] {
        _hiding = false;
        SetActive(false);
    });
}

Tween Tongue::RollTo(float length) {
    // Lowered for both directions; only a completed roll-out raises it again.
    IsActive = false;
    _rolling.Kill();
    return _rolling = tween::Scale(*scaleContainer, tween::Axis::Z, length, kRollSeconds).OutliveKillAll();
}

void Tongue::StartAttack() {
    animator->SetTrigger(core::AnimatorHash::Attack);
}

void Tongue::Attack() {
    // Calls a copy, so the callback may replace itself while it runs.
    if (const auto callback = _dealDamageCallback) callback();
}

void Tongue::OnAnimationEvent(std::string_view name) {
    if (name == "Attack") Attack();
}

void Tongue::RotateToTarget(const engine::Transform& target) {
    scaleContainer->SetRotation(core::QuaternionExtension::LookAtY(*scaleContainer, target));
}

void Tongue::RotateBack() {
    tween::LocalRotate(*scaleContainer, Quat(), kTurnBackSeconds).OutliveKillAll();
}

bool Tongue::ScaleToTarget(const engine::Transform& target) {
    RotateToTarget(target);
    const float distance = glm::length(core::TransformExtension::WidthDepthDelta(*startPoint, target.Position()));
    // With the default multiplier, a distance of 4 asks for 1 + 4 * 1.251239, about 6.005.
    return StretchTowards(1 + distance * scaleMultiplier);
}

bool Tongue::StretchTowards(float length) {
    // At the default speed of 300 and 60 frames a second, a step is at most 5: from 1 to 6.005
    // takes two frames. The exact comparison below relies on the last step landing on the length
    // itself.
    const float next = engine::MoveTowards(scaleContainer->LocalScale().z, length, moveSpeed * Time::Delta());
    core::TransformExtension::SetLocalScaleZ(*scaleContainer, next);
    return next == length;
}

}  // namespace keyhole::characters
