#pragma once

#include "characters/bots/points_array.h"
#include "core/finders/overlap_finder.h"

namespace keyhole::engine {
class Animator;
}

namespace keyhole::characters {

class Unit;

/// Finds the living unit nearest to another, though not more often than every `findDelay` seconds.
class VictimsLocator : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    /// Call it every frame.
    Unit* TryFindClosest(const Unit& currentUnit);
    static bool IsUnitAlive(const Unit& unit);

    float findDelay = 0.5f;
    Asset<core::SphereOverlapFinder> finder;

private:
    float _time = 0;
};

/// Starts a bot's clips out of step with the others'.
class EnemyAnimator : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void PlayRandomIdle();
    void TransitionToRandomRun();

    Ref<engine::Animator> animator;  ///< Default: the first on this object or below it.

private:
    void OnCreated() override;
};

/// Picks places for bots to go from one set for the whole level.
class LevelPointsSelector : public engine::Component {
public:
    static inline Ref<LevelPointsSelector> Instance;

    void Fields(engine::FieldVisitor& field) override { field("points", points); }

    void Load(PointsArray& set) { points = &set; }
    /// Another one than the previous, unless there is no other.
    engine::Transform* GetRandomPoint(const engine::Transform* previousPoint) const;
    /// The first point for a victim that the hunter faces, else any.
    engine::Transform* FindRunAwayPoint(const engine::Transform& hunter, const engine::Transform& victim) const;

    Ref<PointsArray> points;

private:
    void OnCreated() override { Instance = this; }
};

}  // namespace keyhole::characters
