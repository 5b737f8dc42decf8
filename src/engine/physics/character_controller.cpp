#include "engine/physics/character_controller.h"

#include "engine/physics/physics.h"
#include "engine/time/time.h"

namespace keyhole::engine {

namespace {

constexpr Quat kUpright{1, 0, 0, 0};
constexpr auto kSolids = TriggerInteraction::Ignore;
/// An overlap no deeper than this counts as touching.
constexpr float kSkin = 0.002f;
/// What is pushed against less squarely than this is overhead or underfoot.
constexpr float kLeastSideways = 0.2f;
constexpr int kPushes = 10;
/// Only the first pushes heed other bodies, so that a wall has the last word.
constexpr int kPushesFromBodies = 2;
constexpr float kLongestPushFromBody = 0.15f;
constexpr float kEscapeStep = 0.2f;
constexpr int kEscapeRings = 25;
constexpr int kEscapeDirections = 16;
constexpr float kGroundReach = 3;

/// Finds where a controller may stand. Its body begins above the step height; the ground is found by a ray.
class Walker {
public:
    explicit Walker(const CharacterController& controller)
        : _controller(controller), _layers(Physics::LayersMeeting(controller.GetObject().layer)) {}

    /// The place, pushed clear of what it overlaps; none when it is wedged there or deep in a wall.
    std::optional<Vec3> Settle(Vec3 feet) const {
        for (int i = 0; i < kPushes; ++i) {
            const std::optional<Vec3> push = DeepestPush(feet, i < kPushesFromBodies);
            if (!push) return {};
            if (*push == Vec3(0)) return feet;
            feet += *push;
        }
        return {};
    }

    /// The nearest free place that no other wall stands before.
    Vec3 Escape(Vec3 feet) const {
        const Vec3 waist = BodyAt(feet).center;
        for (int ring = 1; ring <= kEscapeRings; ++ring) {
            const float distance = kEscapeStep * static_cast<float>(ring);
            for (int i = 0; i < kEscapeDirections; ++i) {
                const Vec3 direction = AngleAxis(360.0f * static_cast<float>(i) / kEscapeDirections, kUp) * kForward;
                const Vec3 place = feet + direction * distance;
                if (DeepestPush(place, false) == Vec3(0) && GroundUnder(place, kGroundReach) &&
                    !Cast({waist, direction}, distance))
                    return place;
            }
        }
        return feet;
    }

    std::optional<float> GroundUnder(Vec3 feet, float reach) const {
        const auto hit = Cast({feet + kUp * _controller.stepOffset, -kUp}, _controller.stepOffset + reach);
        return hit ? std::optional(hit->point.y) : std::nullopt;
    }

private:
    Shape BodyAt(Vec3 feet) const {
        const float step = _controller.stepOffset;
        return Shape::Capsule(feet + kUp * (_controller.height + step) / 2.0f, _controller.radius,
                              _controller.height - step, kUpright);
    }

    bool IsOwn(const Collider& collider) const { return collider.GetTransform().IsChildOf(_controller.GetTransform()); }

    std::optional<RaycastHit> Cast(const Ray& ray, float distance) const {
        return Physics::Raycast(ray, distance, _layers, kSolids);
    }

    /// Zero when the place is free.
    std::optional<Vec3> DeepestPush(Vec3 feet, bool heedBodies) const {
        const Shape body = BodyAt(feet);
        Vec3 deepest(0);
        for (const Collider* collider : Physics::Overlap(body, _layers, kSolids)) {
            const bool isBody = collider->AttachedRigidbody() != nullptr;
            if (IsOwn(*collider)) continue;
            const auto gap = body.GapTo(collider->GetShape());
            if (!gap && !isBody) return {};
            if (!gap || (isBody && !heedBodies)) continue;

            const float sideways = glm::length(Flat(gap->normal));
            if (gap->distance > -kSkin || sideways < kLeastSideways) continue;
            const float length =
                std::min(-gap->distance / sideways, isBody ? kLongestPushFromBody : _controller.radius);
            if (length > glm::length(deepest)) deepest = Flat(gap->normal) / sideways * length;
        }
        return deepest;
    }

    const CharacterController& _controller;
    LayerMask _layers;
};

}  // namespace

void CharacterController::Fields(FieldVisitor& field) {
    field("radius", radius);
    field("height", height);
    field("stepOffset", stepOffset);
    field.Check(radius > 0, "needs a radius above 0");
}

Shape CharacterController::GetShape() const {
    return Shape::Capsule(GetTransform().Position() + kUp * (height - radius) / 2.0f, radius, height + radius,
                          kUpright);
}

void CharacterController::Move(Vec3 motion) {
    if (!IsActiveAndEnabled()) return;
    const Walker walker(*this);
    Vec3 feet = GetTransform().Position();
    const std::optional<Vec3> settled = walker.Settle(feet);
    feet = settled ? *settled : walker.Escape(feet);

    // No step is long enough to carry the capsule's axis into a wall, so it is always pushed back the way it came.
    const int steps = 1 + static_cast<int>(glm::length(Flat(motion)) / (radius / 2));
    const Vec3 step = motion / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        if (Flat(step) != Vec3(0)) feet = walker.Settle(feet + Flat(step)).value_or(feet);
        const std::optional<float> ground = walker.GroundUnder(feet, std::max(-step.y, 0.0f) + kSkin);
        _grounded = ground && *ground + kSkin >= feet.y + step.y;
        feet.y = _grounded ? *ground : feet.y + step.y;
    }
    GetTransform().SetPosition(feet);
}

void CharacterController::SimpleMove(Vec3 velocity) {
    _fallSpeed = (_grounded ? 0 : _fallSpeed) - Physics::Gravity().y * Time::Delta();
    Move((Flat(velocity) - kUp * _fallSpeed) * Time::Delta());
}

}  // namespace keyhole::engine
