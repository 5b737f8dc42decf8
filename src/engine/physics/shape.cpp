/*
 * Builds boxes and round shapes, bounds them, and finds where a ray enters them. A round shape is
 * a line segment with a radius, and a sphere is one whose segment has no length. Enter turns the
 * ray into the shape's own space, where the tests can work along fixed axes, and turns only the
 * normal back, since rotation keeps distances.
 */
#include "engine/physics/shape.h"

namespace keyhole::engine {

namespace {

using Entry = Shape::Entry;

constexpr float kGrazing = 1e-4f;
constexpr float kParallel = 1e-6f;
constexpr float kNever = std::numeric_limits<float>::max();

// Keeps the latest entry and the earliest exit over the three pairs of faces, and hits if the
// entry comes first. With a half size of 1, a ray from -3 at pace 1 enters at 2 and leaves at 4.
// From inside, the entries are negative, which gives none.
std::optional<Entry> EnterBox(const Ray& ray, Vec3 half) {
    Entry entry{-1, Vec3(0)};
    float exit = kNever;
    for (int axis = 0; axis < 3; ++axis) {
        const float from = ray.origin[axis];
        const float pace = ray.direction[axis];
        if (std::abs(pace) < kParallel) {
            // Of two boxes stacked face to face, a level ray along the seam hits just the upper
            // one. With a half size of 0.5 it passes from -0.5001 up to, but not including,
            // 0.4999.
            if (from < -half[axis] - kGrazing || from >= half[axis] - kGrazing) return {};
            continue;
        }
        const float side = pace > 0 ? -1 : 1;
        exit = std::min(exit, (-side * half[axis] - from) / pace);
        if (const float distance = (side * half[axis] - from) / pace; distance > entry.distance) {
            entry = {distance, Vec3(0)};
            entry.normal[axis] = side;
        }
    }
    if (entry.distance < 0 || entry.distance > exit) return {};
    return entry;
}

/// The first time at which `from + pace * time` is `radius` long.
float FirstReach(Vec3 from, Vec3 pace, float radius) {
    const float a = SquaredLength(pace);
    const float b = glm::dot(from, pace);
    const float discriminant = b * b - a * (SquaredLength(from) - radius * radius);
    if (a < kParallel || discriminant < 0) return kNever;
    const float time = (-b - std::sqrt(discriminant)) / a;
    return time < 0 ? kNever : time;
}

std::optional<Entry> EnterRound(const Ray& ray, float halfLength, float radius) {
    const auto fromCore = [halfLength](Vec3 point) {
        return point - kUp * std::clamp(point.y, -halfLength, halfLength);
    };
    // Has to be ruled out first: a ray from the middle of a capsule would otherwise hit a cap from
    // within.
    if (SquaredLength(fromCore(ray.origin)) < radius * radius) return {};

    float first = FirstReach(Flat(ray.origin), Flat(ray.direction), radius);
    // The side is solved as an endless cylinder, so a hit beyond the centres of the caps does not
    // count.
    if (std::abs(ray.At(first).y) > halfLength) first = kNever;
    for (const float cap : {-halfLength, halfLength})
        first = std::min(first, FirstReach(ray.origin - kUp * cap, ray.direction, radius));
    if (first == kNever) return {};
    return Entry{first, Normalized(fromCore(ray.At(first)))};
}

}  // namespace

Shape Shape::Box(Vec3 center, Vec3 halfExtents, Quat rotation) {
    return {Kind::Box, center, rotation, glm::abs(halfExtents), 0};
}

Shape Shape::Sphere(Vec3 center, float radius) {
    return Capsule(center, radius, 0, Quat(1, 0, 0, 0));
}

Shape Shape::Capsule(Vec3 center, float radius, float height, Quat rotation) {
    // A height of 2 and a radius of 0.5 give 0.5. A height below two radii gives a sphere.
    return {Kind::Round, center, rotation, {0, std::max(height / 2 - radius, 0.0f), 0}, radius};
}

Bounds Shape::GetBounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    Vec3 reach(radius);
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * halfExtents[axis];
    return {center - reach, center + reach};
}

std::optional<Entry> Shape::Enter(const Ray& ray) const {
    const Quat inverse = glm::conjugate(rotation);
    const Ray local{inverse * (ray.origin - center), inverse * ray.direction};
    auto entry = kind == Kind::Box ? EnterBox(local, halfExtents) : EnterRound(local, halfExtents.y, radius);
    if (entry) entry->normal = rotation * entry->normal;
    return entry;
}

}  // namespace keyhole::engine
