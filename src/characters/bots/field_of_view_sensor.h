#pragma once

#include "engine/engine.h"

namespace keyhole::characters {

class Unit;

struct SensorResult {
    Ref<engine::Object> Hunter;  ///< If a ray hit it.
    Vec3 TargetPosition{0};      ///< The world's origin, for a bot that is boxed in.
    bool CanLookAround = false;  ///< It is boxed in.
};

/// What a bot sees: where it can go, and whom.
class FieldOfViewSensor : public engine::Component {
public:
    /// Chooses among free directions, of which there is at least one.
    using DirectionSelect = std::function<Vec3(const std::vector<Vec3>& directions, Vec3 forward)>;

    void Fields(engine::FieldVisitor& field) override;

    static Vec3 SelectRandomDirection(const std::vector<Vec3>& directions, Vec3 forward);
    static Vec3 SelectClosestToForward(const std::vector<Vec3>& directions, Vec3 forward);

    /// Finds a place to go with a fan of rays: along a free one, or else to the farthest thing hit.
    SensorResult Cast(Vec3 forward, const DirectionSelect& freeDirectionSelect = SelectRandomDirection) const;
    /// The free ones of the directions all around.
    std::vector<Vec3> CheckLookAround() const;

    bool IsHunterInRadius() const;
    /// Both give the unit that the line of sight meets first, which may be one that stands in the way.
    Unit* TryFindHunterInSight(float detectRadius) const;
    Unit* TryFindVictimInSight(float findRadius, float sightAngle, engine::LayerMask unitsLayer, bool canPursuitPlayer,
                               float detectRadius) const;

    /// Whether the hunter, who is at the target, is in view. Walls do not count.
    bool IsInViewAngle(const engine::Transform& target) const;
    /// The target, or a unit in front of it, if it is in range and no wall hides it; the facing does not count.
    Unit* IsInViewAngle(const Unit& target, float findRadius) const;
    /// In front, or very near.
    bool IsInSight(const engine::Transform& target) const { return IsInSight(target, angles); }
    bool IsInSight(const engine::Transform& target, float sightAngle) const;

    float angles = 120;  ///< The width of the fan and of the view.
    float radius = 6;
    int castCount = 7;
    int aroundCastCount = 8;
    float minDistanceToRotate = 1.5f;
    engine::LayerMask unitsLayers;
    engine::LayerMask sensorLayers;  ///< What stands in the way.

private:
    Vec3 AtHeight(float height) const;
    Vec3 OffsetTo(const engine::Transform& target) const { return target.Position() - GetTransform().Position(); }
    bool Notices(Vec3 offset, float sightAngle, float detectRadius) const;
};

}  // namespace keyhole::characters
