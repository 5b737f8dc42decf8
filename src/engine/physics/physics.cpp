/*
 * Answers spatial queries in two stages: the collision world picks candidates for a ray or a box,
 * then an exact test on each shape decides. Rays are solved directly, while moving shapes step
 * toward each candidate until they nearly touch. Each query asks the running world anew, so
 * nothing here outlives a call.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collision_world.h"
#include "engine/scene/world.h"

namespace keyhole::engine {

namespace {

/// Farther than any level is wide.
constexpr float kFarthest = 1000;
constexpr float kTouching = 1e-3f;
constexpr int kMostAdvances = 32;

CollisionWorld& Colliders() {
    return GetWorld().Use<CollisionWorld>();
}

/// Advances by what is surely free, until the shapes touch or part.
std::optional<RaycastHit> Sweep(Shape shape, Vec3 direction, float distance, const Proxy& target) {
    // A start in contact is no hit. Past this check the first gap is known, so a hit returned
    // later without a gap carries the point and normal of the step before.
    if (shape.Touches(target.shape)) return {};
    RaycastHit hit{target.collider};
    for (int i = 0; i < kMostAdvances && hit.distance <= distance; ++i) {
        const auto gap = shape.GapTo(target.shape);
        if (!gap) return hit;
        hit.point = gap->point;
        hit.normal = gap->normal;
        if (gap->distance < kTouching) return hit;
        // The normal points from the target to the shape, so approaching gives a positive value.
        // Both shapes are convex: if they do not close in now, they never will.
        const float closing = -glm::dot(direction, gap->normal);
        if (closing <= 0) break;
        // Aims half the tolerance short of contact, so that the next turn finds a touch and not an
        // overlap. Head on from a gap of 0.5 it advances 0.4995 and leaves 0.0005, which is below
        // 0.001.
        const float advance = (gap->distance - kTouching / 2) / closing;
        shape.center += direction * advance;
        hit.distance += advance;
    }
    return {};
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float distance, LayerMask layers, Triggers triggers) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    if (unit.direction == Vec3(0) || distance <= 0) return {};
    std::optional<RaycastHit> nearest;
    for (const Proxy* proxy : Colliders().Along(unit, std::min(distance, kFarthest), layers, triggers)) {
        const auto entry = proxy->shape.Enter(unit);
        // An equal distance does not replace the earlier hit, so ties keep the order of the
        // candidates.
        if (!entry || entry->distance > distance || (nearest && entry->distance >= nearest->distance)) continue;
        nearest = {proxy->collider, unit.At(entry->distance), entry->normal, entry->distance};
    }
    return nearest;
}

std::optional<RaycastHit> Physics::Cast(const Shape& shape, Vec3 direction, float distance, LayerMask layers,
                                        Triggers triggers) {
    const std::vector<RaycastHit> hits = CastAll(shape, direction, distance, layers, triggers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::CastAll(const Shape& shape, Vec3 direction, float distance, LayerMask layers,
                                         Triggers triggers) {
    const Vec3 unit = Normalized(direction);
    // An unlimited distance has to be cut here, since infinity times a zero component is not a
    // number.
    const Vec3 motion = unit * std::min(distance, kFarthest);
    const Bounds start = shape.GetBounds();
    const Bounds swept{glm::min(start.min, start.min + motion), glm::max(start.max, start.max + motion)};
    std::vector<RaycastHit> hits;
    for (const Proxy* proxy : Colliders().Near(swept, layers, triggers)) {
        if (const auto hit = Sweep(shape, unit, distance, *proxy)) hits.push_back(*hit);
    }
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::vector<Collider*> Physics::Overlap(const Shape& shape, LayerMask layers, Triggers triggers) {
    std::vector<Collider*> touched;
    for (const Proxy* proxy : Colliders().Near(shape.GetBounds(), layers, triggers)) {
        if (shape.Touches(proxy->shape)) touched.push_back(proxy->collider);
    }
    return touched;
}

void Physics::SetLayer(Object& object, int layer) {
    object.layer = layer;
    for (Collider* collider : object.GetComponents<Collider>()) collider->Refresh();
}

LayerMask Physics::LayersMeeting(int layer) {
    return Colliders().LayersMeeting(layer);
}

Vec3 Physics::Gravity() {
    return Colliders().Gravity();
}

}  // namespace keyhole::engine
