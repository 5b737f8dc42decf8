/*
 * Turns contact with a trigger into automatic catches. Trigger events keep a list of targets, and
 * each frame an active attack that has cooled down starts a melee swing or a tongue lash at them.
 * Neither hurts at once: the animator's or the tongue's callback later leads to Strike, which
 * deals the damage, reports it and forgets the target. Construct has to come before the first
 * attack, since it supplies the animator and the hands.
 */
#include "characters/effects/camera_shake.h"
#include "characters/player/camera_kill_animation.h"
#include "characters/player/player_parts.h"
#include "characters/player/tongue.h"
#include "core/haptics/vibrations_event_channel.h"
#include "engine/physics/physics.h"

namespace keyhole::characters {

namespace {

constexpr float kMeleeRadius = 1.59f;
constexpr float kRangeRadius = 5;
constexpr float kSwingRecovery = 0.07f;
constexpr float kRangeCooldown = 1;
constexpr float kWidestTongueAngle = 100;
constexpr float kSightHeight = 1;
// One more than the range trigger's radius of 5, so the sight ray still reaches a target at the
// trigger's edge.
constexpr float kSightLength = 6;

// Asked at the moment of the hit, so a unit that turned invisible or inactive after the swing
// began is spared. A target that is not a unit can always be hit.
bool CanBeHit(const IDamageable& target) {
    const auto* unit = dynamic_cast<const Unit*>(&target);
    return !unit || (!unit->isInvisible && unit->GetObject().IsActive());
}

}  // namespace

void PlayerAttack::Fields(engine::FieldVisitor& field) {
    field("weaponHitPoint", weaponHitPoint);
    field("attackViewAngle", attackViewAngle);
    field("tongue", tongue);
    field("trigger", trigger);
    field("shake", shake);
    field("cameraKillAnimation", cameraKillAnimation);
}

void PlayerAttack::Inject(engine::Injector& inject) {
    inject(_vibrationsEvent);
}

void PlayerAttack::Construct(int damage, float attackSpeed, PlayerAnimator& animator, MovementControl& movement,
                             Hands& hands, Callback dealDamageCallback, Callback killCallback) {
    _damage = damage;
    _attackSpeed = attackSpeed;
    // With no wait left over, the first attack can start as soon as a target is in reach.
    _timeToAttack = 0;
    _animator = &animator;
    _movement = &movement;
    _hands = &hands;
    _dealDamageCallback = std::move(dealDamageCallback);
    _killCallback = std::move(killCallback);
    animator.SetHitCallback([this] { TryDealDamage(); });
}

void PlayerAttack::Activate() {
    _inAttack = false;
    _isActive = true;
    if (trigger) trigger->SetEnabled(true);
}

void PlayerAttack::Deactivate() {
    if (trigger) trigger->SetEnabled(false);
    _isActive = false;
}

void PlayerAttack::Clear() {
    ForgetSwing();
    ToggleToMelee();
}

// Nobody is reported to leave a trigger that is hidden, and those still there are reported anew when it is back.
void PlayerAttack::OnDisabled() {
    ForgetSwing();
}

void PlayerAttack::ForgetSwing() {
    // A swing cut short never reaches TryShowFeedback, which normally resets this flag; left set,
    // it would keep CanAttack false.
    _inAttack = false;
    _inTriggerTargets.clear();
    _unitsToKill.clear();
    _rotateToTarget.Kill();
    if (cameraKillAnimation) cameraKillAnimation->Clear();
}

void PlayerAttack::ToggleToRange() {
    _isRangeAttack = true;
    Tongue().Show();
    trigger->SetRadius(kRangeRadius);
}

void PlayerAttack::ToggleToMelee() {
    _isRangeAttack = false;
    Tongue().Hide();
    trigger->SetRadius(kMeleeRadius);
}

Tongue& PlayerAttack::Tongue() const {
    return _hands && _hands->overrideTongue ? *_hands->overrideTongue : *tongue;
}

void PlayerAttack::OnTriggerEntered(engine::Collider& other) {
    IDamageable* target = _isActive ? other.GetComponentInParent<IDamageable>() : nullptr;
    if (!target || !target->IsAlive() || target == GetComponentInParent<IDamageable>()) return;
    // A target can be reported more than once, for instance through several colliders, but is held
    // only once.
    if (std::ranges::find(_inTriggerTargets, target, &Ref<IDamageable>::Get) == _inTriggerTargets.end()) {
        _inTriggerTargets.emplace_back(target);
    }
}

void PlayerAttack::OnTriggerExited(engine::Collider& other) {
    if (_isActive) Forget(other.GetComponentInParent<IDamageable>());
}

void PlayerAttack::Forget(const IDamageable* target) {
    std::erase_if(_inTriggerTargets, [target](const IDamageable* held) { return held == target; });
}

void PlayerAttack::OnFrame() {
    // Drops entries that have become null, since FindNearestTarget uses each entry unchecked and
    // the emptiness tests should count live targets only.
    Forget(nullptr);
    // Any held target slows the hunter, even one behind it that no swing would pick.
    if (_movement) _inTriggerTargets.empty() ? _movement->DisableSlowDown() : _movement->SlowDownToVictim();
    if (!_isActive) return;
    _timeToAttack -= Time::Delta();
    if (CanAttack()) _isRangeAttack ? TryRangeAttack() : MeleeAttack();
}

float PlayerAttack::AngleTo(const IDamageable& target) const {
    // Height is flattened out, so a target on a step above counts the same as one on the level.
    // The result is 0 straight ahead and 180 right behind.
    const Vec3 direction = engine::Normalized(engine::Flat(target.Transform().Position() - GetTransform().Position()));
    return engine::Angle(direction, GetTransform().Forward());
}

void PlayerAttack::MeleeAttack() {
    PickUnitsToKill();
    TryTriggerAttack();
}

// The list is fixed as the swing starts and read at the hit, so stepping out of reach in between
// does not save a victim.
void PlayerAttack::PickUnitsToKill() {
    _unitsToKill.clear();
    for (IDamageable* target : _inTriggerTargets) {
        // The angle is measured from the middle, so 110 degrees in total leave 55 to either side:
        // 54 is picked, 55 is not.
        if (target && AngleTo(*target) < attackViewAngle / 2) _unitsToKill.emplace_back(target);
    }
}

void PlayerAttack::TryTriggerAttack() {
    if (_unitsToKill.empty()) return;
    _inAttack = true;
    // The value is a wait in seconds, not a rate: 0.5 allows at most two swings a second, and a
    // larger number is slower. With nobody ahead the wait is not started, so the next frame tries
    // again.
    _timeToAttack = _attackSpeed;
    _animator->TriggerAttack();
    cameraKillAnimation->StartAnimation();
}

void PlayerAttack::TryDealDamage() {
    _animator->ClearAttack();
    // By index: a hit may end the round, which empties the list.
    for (std::size_t i = 0; i < _unitsToKill.size(); ++i) {
        IDamageable* target = _unitsToKill[i];
        if (target && CanBeHit(*target)) Strike(*target, weaponHitPoint->Position());
    }
    TryShowFeedback();
}

void PlayerAttack::TryShowFeedback() {
    // Empty when a hit led to Clear; ForgetSwing has then already reset the swing, and there is
    // nothing to recover from.
    if (_unitsToKill.empty()) return;
    tween::After(this, kSwingRecovery, [this] { _inAttack = false; });
    shake->TurnOn();
    cameraKillAnimation->AnimateBack();
}

void PlayerAttack::Strike(IDamageable& target, Vec3 point) {
    // A lash and a swing may overlap as the tongue comes or goes; the catch counts once.
    if (target.IsAlive()) {
        target.TakeDamage(GetTransform(), _damage);
        if (_dealDamageCallback) _dealDamageCallback();
        if (_killCallback) _killCallback();
        Hit.Raise(target.Transform(), point);
        _vibrationsEvent->Vibrate.Raise(engine::HapticType::MediumImpact);
    }
    // Done even for a target that was already dead, or CanAttack would go on seeing something to
    // attack.
    Forget(&target);
}

void PlayerAttack::TryRangeAttack() {
    if (Tongue().IsActive) TryTriggerRangeAttack(FindNearestTarget());
}

void PlayerAttack::TryTriggerRangeAttack(Ref<IDamageable> target) {
    if (!target) return;
    // Lashes are spaced by this wait alone; _inAttack is left to melee.
    _timeToAttack = kRangeCooldown;
    Tongue().SetDealDamageCallback([this, target] { DealRangeDamage(target); });
    Tongue().StartAttack();
    // The tongue keeps turning after a moving target until the hit or the end of the wait. The
    // target may vanish meanwhile, hence the check in each step.
    _rotateToTarget = tween::Progress(this, kRangeCooldown, [this, target](float) {
        if (target) Tongue().RotateToTarget(target->Transform());
    });
}

// Nearest means by angle, not by distance: a victim 10 degrees off and 5 away beats one 40 degrees
// off and 1 away. At equal angles the one that came first wins. The ray is cast last, only for a
// target that would take the lead.
IDamageable* PlayerAttack::FindNearestTarget() const {
    IDamageable* nearest = nullptr;
    float smallestAngle = kWidestTongueAngle;
    for (IDamageable* target : _inTriggerTargets) {
        if (AngleTo(*target) >= smallestAngle || !IsVisible(*target)) continue;
        smallestAngle = AngleTo(*target);
        nearest = target;
    }
    return nearest;
}

bool PlayerAttack::IsVisible(const IDamageable& target) const {
    const Vec3 position = GetTransform().Position();
    // The ray starts at a world height of 1 but keeps the slope between the two positions, so it
    // runs level when they are equally high. The first thing hit must belong to the target; a wall
    // in between, or no hit at all, counts as unseen.
    const engine::Ray sight{{position.x, kSightHeight, position.z},
                            engine::Normalized(target.Transform().Position() - position)};
    const auto hit =
        engine::Physics::Raycast(sight, kSightLength, engine::LayerMask::All(), engine::TriggerInteraction::Ignore);
    return hit && hit->collider->GetComponentInParent<IDamageable>() == &target;
}

void PlayerAttack::DealRangeDamage(IDamageable* target) {
    // Stops the tracking first, so that it does not turn the tongue towards the target again while
    // it swings back.
    _rotateToTarget.Kill();
    if (target) Strike(*target, Tongue().hitPoint->Position());
    Tongue().RotateBack();
}

}  // namespace keyhole::characters
