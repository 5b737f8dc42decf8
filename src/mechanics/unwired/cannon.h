#pragma once

#include "core/pool/pool_effect.h"
#include "mechanics/unwired/projectile.h"

namespace keyhole::engine {
class Animator;
class VirtualCamera;
}  // namespace keyhole::engine

namespace keyhole::characters {
class CannonPlayer;
}

namespace keyhole::ui {
class CannonAim;
class HealthBar;
}  // namespace keyhole::ui

namespace keyhole::mechanics {

/// A turret that the player aims by dragging. It fires by itself while the hunter is in its sights.
class Cannon : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    /// The callback runs when the hiding player steps into the build zone. `attackSpeed` is the seconds between shots.
    void Construct(ui::HealthBar& healthBar, ui::CannonAim& aim, std::function<void()> activationCallback, int health,
                   int damage, float attackSpeed);
    void Activate();
    void Deactivate();
    void ShowBuildZone() { SetBuilt(false); }
    void HideBuildZone() { SetBuilt(true); }
    void Shake();
    void StopShake() { SetNoise(0, 0); }
    void HandleProjectileHit(const Projectile& shot, Vec3 point) const;

    float rotationSensitivity = 10;
    float cannonRotationSpeed = 12;
    float aimPointDistance = 20;
    float projectileSpeed = 25;
    float shakeDuration = 0.15f;
    float frequency = 10;
    float amplitude = 1;
    Ref<engine::VirtualCamera> virtualCamera;
    Ref<engine::ParticleSystem> muzzleEffect;
    Ref<engine::Transform> aimRotationObject;  ///< Carries the view.
    Ref<engine::Transform> container;          ///< The turret, which turns after it.
    Ref<characters::CannonPlayer> player;
    Ref<engine::Transform> gunpoint;
    Template<Projectile> projectile;
    Template<core::PoolEffect> projectileHitEffect;
    Ref<engine::Animator> turretAnimator;
    Ref<engine::Object> buildZone;
    Ref<engine::Object> appearance;

private:
    void OnCreated() override;
    void OnTriggerEntered(engine::Collider& other) override;
    void OnFrame() override;

    void SetBuilt(bool built);
    void SetNoise(float amplitudeGain, float frequencyGain);
    void Rotate();
    void TryShoot();
    void Shoot(Vec3 target);
    Routine ShakeForAMoment();

    std::function<void()> _activationCallback;
    Ref<ui::CannonAim> _aim;
    Ref<ui::HealthBar> _healthBar;
    RoutineHandle _shakeRoutine;
    Tween _activation;
    Vec2 _previousPointer{0};
    float _currentAngleX = 0;
    float _time = 0;  ///< Until the next shot may go.
    float _shootingDelay = 0;
    int _damage = 0;
    bool _isActive = false;
};

}  // namespace keyhole::mechanics
