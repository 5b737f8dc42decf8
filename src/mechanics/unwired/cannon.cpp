/*
 * Runs a cannon that a victim player can man. Touching its trigger calls the callback given to
 * Construct, and Activate then switches to the cannon's camera and gunner. From there OnFrame
 * first turns the aim by pointer drags, then fires at a living hunter in the middle of the screen
 * whenever the reload time is over. Construct must come before Activate, which uses the aim and
 * the health bar stored there. Shots and hit effects come from the pool.
 */
#include "mechanics/unwired/cannon.h"

#include "characters/player/player.h"
#include "characters/unwired/cannon_player.h"
#include "core/pool/pool_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/cameras/virtual_camera.h"
#include "engine/render/particles/particle_system.h"
#include "ui/round/health_bar.h"
#include "ui/unwired/cannon_aim.h"

namespace keyhole::mechanics {

namespace {

constexpr float kActivationDelay = 0.1f;
// Angles in degrees, where a smaller value points higher.
constexpr float kHighestPitch = -10;
constexpr float kLowestPitch = 50;
constexpr float kProjectileLifetime = 4;

}  // namespace

void Cannon::Fields(engine::FieldVisitor& field) {
    field("rotationSensitivity", rotationSensitivity);
    field("cannonRotationSpeed", cannonRotationSpeed);
    field("aimPointDistance", aimPointDistance);
    field("projectileSpeed", projectileSpeed);
    field("shakeDuration", shakeDuration);
    field("frequency", frequency);
    field("amplitude", amplitude);
    field.Required("virtualCamera", virtualCamera);
    field.Required("muzzleEffect", muzzleEffect);
    field.Required("aimRotationObject", aimRotationObject);
    field.Required("container", container);
    field.Required("player", player);
    field.Required("gunpoint", gunpoint);
    field.Required("projectile", projectile);
    field.Required("projectileHitEffect", projectileHitEffect);
    field.Required("turretAnimator", turretAnimator);
    field.Required("buildZone", buildZone);
    field.Required("appearance", appearance);
}

void Cannon::OnCreated() {
    player->SetActive(false);
    virtualCamera->SetActive(false);
    StopShake();
}

void Cannon::Construct(ui::HealthBar& healthBar, ui::CannonAim& aim, std::function<void()> activationCallback,
                       int health, int damage, float attackSpeed) {
    _damage = damage;
    // Used as seconds between shots, so a larger value fires more slowly: 0.5 allows two shots a
    // second.
    _shootingDelay = attackSpeed;
    _aim = &aim;
    _healthBar = &healthBar;
    _activationCallback = std::move(activationCallback);
    player->Construct(health, healthBar);
}

void Cannon::OnTriggerEntered(engine::Collider& other) {
    const auto* visitor = other.GetComponentInParent<characters::Player>();
    // The callback is empty until Construct has run, and visitors are ignored until then.
    if (!_isActive && visitor && visitor->role == characters::UnitRole::Victim && _activationCallback)
        _activationCallback();
}

void Cannon::SetBuilt(bool built) {
    appearance->SetActive(built);
    buildZone->SetActive(!built);
}

void Cannon::Activate() {
    HideBuildZone();
    // A repeated call drops the pending activation, so one timer at most is running.
    _activation.Kill();
    _activation = tween::After(this, kActivationDelay, [this] {
        _previousPointer = engine::GetInput().PointerPosition();
        // The engine can report ten degrees upwards as 350. DeltaAngle makes that -10, which the
        // clamp in Rotate needs, as it would turn 350 into 50.
        _currentAngleX = engine::DeltaAngle(0, aimRotationObject->EulerAngles().x);
        _isActive = true;
    });
    virtualCamera->SetActive(true);
    player->SetActive(true);
    _aim->Deactivate();
    _healthBar->SetActive(true);
    _healthBar->UpdateInstant(1);
}

void Cannon::Deactivate() {
    // Without this, a cannon deactivated within the delay would become active again when the timer
    // ran out.
    _activation.Kill();
    _healthBar->SetActive(false);
    _isActive = false;
}

void Cannon::OnFrame() {
    if (!_isActive) return;
    Rotate();
    TryShoot();
}

void Cannon::Rotate() {
    const engine::Input& input = engine::GetInput();
    // Starts each drag from where the pointer went down, so the aim doesn't jump by the distance
    // from the end of the last drag.
    if (input.WasPointerPressed()) _previousPointer = input.PointerPosition();
    if (!input.IsPointerHeld()) return;
    const Vec2 turn = (input.PointerPosition() - _previousPointer) * rotationSensitivity * Time::Delta();
    _previousPointer = input.PointerPosition();
    // A positive turn.y lowers the angle: from -8, a turn of 5 gives -13, which is held at -10.
    // The yaw below has no limit.
    _currentAngleX = std::clamp(_currentAngleX - turn.y, kHighestPitch, kLowestPitch);
    aimRotationObject->SetEulerAngles({_currentAngleX, aimRotationObject->EulerAngles().y + turn.x, 0});
}

void Cannon::TryShoot() {
    // Reloading goes on without a target, so a hunter who comes into view after a pause is shot at
    // once.
    _time -= Time::Delta();
    const engine::Ray sight = Ref(engine::Camera::Main())->ViewportPointToRay(Vec2(0.5f));
    // The gunpoint and the camera stand apart, so the heading is taken towards a point on the line
    // of sight, at aimPointDistance, and not from the camera's own yaw.
    const Quat heading = engine::Euler(0, engine::Yaw(sight.At(aimPointDistance) - gunpoint->Position()), 0);
    // Covers a share of the remaining turn each frame: a speed of 5 with a frame of 0.02 s gives a
    // tenth.
    container->SetRotation(engine::Lerp(container->Rotation(), heading, cannonRotationSpeed * Time::Delta()));

    const auto hit = engine::Physics::Raycast(sight);
    if (!hit || !LivingHunterOf(*hit->collider)) return _aim->Deactivate();
    _aim->Activate();
    if (_time <= 0) Shoot(hit->point);
}

void Cannon::Shoot(Vec3 target) {
    _time = _shootingDelay;
    turretAnimator->Play("Shoot");
    muzzleEffect->Restart();
    // The shot is turned towards the point that was hit, so it flies there even while the
    // container is still catching up with the aim.
    Projectile& shot = *core::PoolManager::Instance->PopOrCreate(projectile, gunpoint->Position(),
                                                                 engine::LookRotation(target - gunpoint->Position()));
    shot.Launch(shot.GetTransform().Forward() * projectileSpeed, _damage, kProjectileLifetime,
                [cannon = Ref(this)](const Projectile& landed, Vec3 point) {
                    // The projectile can outlast the cannon, so the Ref is tested before the hit
                    // is passed on.
                    if (cannon) cannon->HandleProjectileHit(landed, point);
                });
    Shake();
}

void Cannon::HandleProjectileHit(const Projectile& shot, Vec3 point) const {
    // Turned against the flight, so the effect faces back to where the shot came from.
    core::PoolManager::Instance->PopOrCreate(projectileHitEffect, point,
                                             engine::LookRotation(-shot.GetTransform().Forward()));
}

void Cannon::Shake() {
    // An earlier shake left running would silence the new one too soon: with a duration of 0.3 s
    // and a second shot after 0.2 s, the noise would end 0.1 s later.
    _shakeRoutine.Stop();
    _shakeRoutine = StartRoutine(ShakeForAMoment());
}

Routine Cannon::ShakeForAMoment() {
    SetNoise(amplitude, frequency);
    co_await Seconds(shakeDuration);
    StopShake();
}

void Cannon::SetNoise(float amplitudeGain, float frequencyGain) {
    Ref(virtualCamera->GetComponent<engine::CameraNoise>())->SetGains(amplitudeGain, frequencyGain);
}

}  // namespace keyhole::mechanics
