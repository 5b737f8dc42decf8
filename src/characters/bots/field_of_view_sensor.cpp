/*
 * Answers a bot's questions about its surroundings with physics queries: where it can walk and
 * whom it can see. For walking it sends out rays and collects the free directions. For seeing it
 * gathers the units in a sphere, sends a ray towards each candidate to learn what stands first on
 * the line, and lets nearness or the view angle decide. Nothing is remembered between calls, so
 * each answer holds only for the moment it was asked.
 */
#include "characters/bots/field_of_view_sensor.h"

#include "characters/player/player.h"
#include "core/extensions/collection_extensions.h"
#include "core/finders/component_picker.h"
#include "engine/physics/physics.h"

namespace keyhole::characters {

using engine::Flat, engine::LayerMask, engine::Physics, engine::SquaredLength;

namespace {

constexpr float kFanHeight = 0.5f;
constexpr float kSearchHeight = 0.25f;
constexpr float kPursuitHeight = 0.2f;
constexpr float kHunterRayLength = 10;
// Nearer than this, a target is in sight whichever way the bot faces.
constexpr float kAlwaysInSight = 2;
constexpr auto kSolids = engine::TriggerInteraction::Ignore;

Unit* UnitBehind(const engine::Collider& collider) {
    return core::ComponentPicker::GetComponent<Unit>(collider, core::PickPlace::Parent);
}

bool IsHunter(const Unit* unit) {
    return unit && unit->role == UnitRole::Hunter;
}

/// None when the ray meets something else first.
Unit* FirstUnitAlong(const engine::Ray& ray, float length, LayerMask layers) {
    const auto hit = Physics::Raycast(ray, length, layers, kSolids);
    return hit ? UnitBehind(*hit->collider) : nullptr;
}

}  // namespace

void FieldOfViewSensor::Fields(engine::FieldVisitor& field) {
    field("angles", angles);
    field("radius", radius);
    field("castCount", castCount);
    field("aroundCastCount", aroundCastCount);
    field("minDistanceToRotate", minDistanceToRotate);
    field("unitsLayers", unitsLayers);
    field("sensorLayers", sensorLayers);
}

Vec3 FieldOfViewSensor::SelectRandomDirection(const std::vector<Vec3>& directions, Vec3 /*forward*/) {
    return *core::ListExtension::Random(directions);
}

Vec3 FieldOfViewSensor::SelectClosestToForward(const std::vector<Vec3>& directions, Vec3 forward) {
    // CheckLookAround can return an empty list, and min_element would then give the end, which
    // must not be dereferenced.
    if (directions.empty()) return Vec3(0);
    return *std::ranges::min_element(directions, {},
                                     [forward](Vec3 direction) { return engine::Angle(direction, forward); });
}

SensorResult FieldOfViewSensor::Cast(Vec3 forward, const DirectionSelect& freeDirectionSelect) const {
    const Vec3 origin = AtHeight(kFanHeight);
    // Where two directions or two hits tie, the first one tested wins, so a random starting side
    // keeps the bot from favouring one hand.
    const float side = Random::Value() < 0.5f ? 1 : -1;
    // With 7 rays over 120 degrees the step is 20, and the rays stand at 60, 40, 20, 0, -20, -40
    // and -60 degrees, mirrored when the side is negative. The max keeps a single ray from
    // dividing by zero.
    const float step = angles / static_cast<float>(std::max(castCount - 1, 1));

    SensorResult result;
    std::vector<Vec3> free;
    engine::RaycastHit farthest;
    for (int i = 0; i < castCount; ++i) {
        const Vec3 ray =
            engine::AngleAxis(side * (angles / 2 - step * static_cast<float>(i)), engine::kUp) * forward * radius;
        const auto hit = Physics::Raycast({origin, ray}, radius, sensorLayers, kSolids);
        if (!hit) {
            free.push_back(ray);
            continue;
        }
        // The hunter is reported whichever way the bot is then sent, even if another ray is free.
        if (const Unit* unit = UnitBehind(*hit->collider); IsHunter(unit)) result.Hunter = &unit->GetObject();
        if (hit->distance > farthest.distance) farthest = *hit;
    }

    if (!free.empty()) {
        result.TargetPosition = origin + freeDirectionSelect(free, forward);
    } else if (farthest.distance > minDistanceToRotate) {
        result.TargetPosition = farthest.point;
    } else {
        // With the default of 1.5, a bot whose rays all hit something at 1.5 or nearer ends here.
        // TargetPosition stays unset, so the flag has to be checked before going there.
        result.CanLookAround = true;
    }
    return result;
}

std::vector<Vec3> FieldOfViewSensor::CheckLookAround() const {
    const engine::Transform& bot = GetTransform();
    std::vector<Vec3> free;
    for (int i = 0; i < aroundCastCount; ++i) {
        // The circle starts at the bot's own facing: with 8 rays, a bot turned to 30 degrees tests
        // 30, 75, 120 and so on up to 345.
        const float yaw = bot.EulerAngles().y + 360 * static_cast<float>(i) / static_cast<float>(aroundCastCount);
        const Vec3 ray = engine::AngleAxis(yaw, engine::kUp) * engine::kForward * radius;
        if (!Physics::Raycast({bot.Position(), ray}, radius)) free.push_back(ray);
    }
    return free;
}

// Distance alone decides: no ray is sent, so a hunter behind a wall counts too.
bool FieldOfViewSensor::IsHunterInRadius() const {
    return std::ranges::any_of(Physics::OverlapSphere(GetTransform().Position(), radius, unitsLayers),
                               [](const engine::Collider* collider) { return IsHunter(UnitBehind(*collider)); });
}

// The sensor's radius bounds the search, and detectRadius only lifts the demand on the angle. At
// the default radius of 6, a visible hunter 3 units straight behind is noticed with a detectRadius
// of 4, but not with 2.
Unit* FieldOfViewSensor::TryFindHunterInSight(float detectRadius) const {
    for (const engine::Collider* collider :
         Physics::OverlapSphere(GetTransform().Position(), radius, unitsLayers, kSolids)) {
        const Unit* hunter = UnitBehind(*collider);
        if (!IsHunter(hunter)) continue;
        const Vec3 offset = OffsetTo(hunter->GetTransform());
        Unit* seen = FirstUnitAlong({AtHeight(kSearchHeight), offset}, kHunterRayLength, unitsLayers | sensorLayers);
        if (seen && Notices(offset, angles, detectRadius)) return seen;
    }
    return nullptr;
}

Unit* FieldOfViewSensor::TryFindVictimInSight(float findRadius, float sightAngle, LayerMask unitsLayer,
                                              bool canPursuitPlayer, float detectRadius) const {
    for (const engine::Collider* collider :
         Physics::OverlapSphere(GetTransform().Position(), findRadius, unitsLayer, kSolids)) {
        const Unit* victim = UnitBehind(*collider);
        if (!victim || victim->role != UnitRole::Victim || !victim->isAlive || victim->isInvisible) continue;
        const Vec3 offset = Flat(OffsetTo(victim->GetTransform()));
        Unit* seen = FirstUnitAlong({AtHeight(kSearchHeight), offset}, findRadius, unitsLayer | sensorLayers);
        // The test is on the unit that the ray met, so while the player is spared, a victim
        // standing behind the player is passed over as well.
        if (!seen || (!canPursuitPlayer && dynamic_cast<Player*>(seen))) continue;
        if (Notices(offset, sightAngle, detectRadius)) return seen;
    }
    return nullptr;
}

bool FieldOfViewSensor::IsInViewAngle(const engine::Transform& target) const {
    const Vec3 offset = Flat(OffsetTo(target));
    if (SquaredLength(offset) >= radius * radius || !IsInSight(target)) return false;
    // Only the unit layers are asked, so another unit in between is met first and makes the answer
    // false.
    return IsHunter(FirstUnitAlong({GetTransform().Position(), offset}, radius, unitsLayers));
}

Unit* FieldOfViewSensor::IsInViewAngle(const Unit& target, float findRadius) const {
    const Vec3 offset = Flat(OffsetTo(target.GetTransform()));
    if (SquaredLength(offset) >= findRadius * findRadius) return nullptr;
    return FirstUnitAlong({AtHeight(kPursuitHeight), offset}, findRadius, unitsLayers | sensorLayers);
}

bool FieldOfViewSensor::IsInSight(const engine::Transform& target, float sightAngle) const {
    const Vec3 offset = OffsetTo(target);
    // The angle is taken on the ground, but the distance includes height, so a target well above
    // the bot is not very near.
    return engine::Angle(Flat(offset), GetTransform().Forward()) < sightAngle / 2 ||
           glm::length(offset) < kAlwaysInSight;
}

Vec3 FieldOfViewSensor::AtHeight(float height) const {
    return Flat(GetTransform().Position()) + engine::kUp * height;
}

// Either test is enough. With a detectRadius of 2, a unit 1.5 units behind passes, as 2.25 is
// below 4; one 5 units away has to lie within half of sightAngle from forward.
bool FieldOfViewSensor::Notices(Vec3 offset, float sightAngle, float detectRadius) const {
    return SquaredLength(offset) < detectRadius * detectRadius ||
           engine::Angle(GetTransform().Forward(), offset) < sightAngle / 2;
}

}  // namespace keyhole::characters
