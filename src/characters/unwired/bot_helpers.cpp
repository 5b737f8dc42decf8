/*
 * Helps bots to pick a victim, a clip or a place to go. The victim search is throttled by a timer
 * that its caller drives, the clips start at random, and the points come from the set that the
 * selector currently holds.
 */
#include "characters/unwired/bot_helpers.h"

#include "characters/units/unit.h"
#include "core/constants/hashes.h"
#include "core/extensions/collection_extensions.h"
#include "core/selection/navigation.h"
#include "core/state_machine/animator_extension.h"

namespace keyhole::characters {

namespace {

constexpr float kRunFade = 0.05f;
// Counted to either side of the hunter's forward, so the whole cone is 60 degrees wide.
constexpr float kFacingAngle = 30;

}  // namespace

void VictimsLocator::Fields(engine::FieldVisitor& field) {
    field("findDelay", findDelay);
    field.Required("finder", finder);
}

Unit* VictimsLocator::TryFindClosest(const Unit& currentUnit) {
    _time += Time::Delta();
    // With a delay of 0.5 and frames of 0.2 seconds, the first two calls return none and the
    // third, at 0.6, searches. None can therefore mean "not yet" as well as "nobody near".
    if (_time < findDelay) return nullptr;
    _time = 0;
    std::vector<Unit*> units = finder->Find<Unit>(currentUnit.Position(), IsUnitAlive);
    // The asker is at distance zero from itself, and would win as the nearest if it stayed in the
    // list.
    std::erase(units, &currentUnit);
    return core::Navigation::GetNearest(units, currentUnit.Position());
}

bool VictimsLocator::IsUnitAlive(const Unit& unit) {
    return unit.isAlive;
}

void EnemyAnimator::Fields(engine::FieldVisitor& field) {
    field("animator", animator);
}

void EnemyAnimator::OnCreated() {
    if (!animator) animator = GetComponentInChildren<engine::Animator>();
}

void EnemyAnimator::PlayRandomIdle() {
    core::AnimatorExtension::PlayRandom(*animator, core::AnimatorHash::Idle, std::array{0});
}

void EnemyAnimator::TransitionToRandomRun() {
    core::AnimatorExtension::RandomTransitionTo(*animator, core::AnimatorHash::Run, kRunFade);
}

engine::Transform* LevelPointsSelector::GetRandomPoint(const engine::Transform* previousPoint) const {
    const auto* other = core::ArrayExtension::RandomExcept(points->Points(), previousPoint);
    return other ? other->Get() : points->Random();
}

engine::Transform* LevelPointsSelector::FindRunAwayPoint(const engine::Transform& hunter,
                                                         const engine::Transform& victim) const {
    const Vec3 offset = engine::Flat(victim.Position() - hunter.Position());
    // Height is ignored, and a victim right on the hunter's spot has no direction, so it counts as
    // not faced. A hunter at the origin looking along z sees a victim at (1, 5, 2) about 27
    // degrees off, and the first point is chosen.
    const bool faced = offset != Vec3(0) && engine::Angle(engine::Flat(hunter.Forward()), offset) <= kFacingAngle;
    return faced && points->Count() > 0 ? &(*points)[0] : points->Random();
}

}  // namespace keyhole::characters
