#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/bullet.h"
#include "engine/physics/shape.h"

namespace keyhole::engine {

std::optional<Shape::Gap> Shape::GapTo(const Shape& other) const {
    // Without its radius a round shape is a point or a line, which is a box of no width.
    btBoxShape core({1, 1, 1});
    btBoxShape otherCore({1, 1, 1});
    core.setImplicitShapeDimensions(ToBullet(halfExtents));
    otherCore.setImplicitShapeDimensions(ToBullet(other.halfExtents));
    btGjkEpaSolver2::sResults result;
    // Measured around this shape, where the numbers are small.
    if (!btGjkEpaSolver2::Distance(&core, ToBullet(Vec3(0), rotation), &otherCore,
                                   ToBullet(other.center - center, other.rotation), {1, 0, 0}, result)) {
        return {};
    }
    const Vec3 normal = Normalized(FromBullet(result.witnesses[0] - result.witnesses[1]));
    return Gap{result.distance - radius - other.radius, normal,
               center + FromBullet(result.witnesses[1]) + normal * other.radius};
}

bool Shape::Touches(const Shape& other) const {
    const auto gap = GapTo(other);
    return !gap || gap->distance <= 0;
}

}  // namespace keyhole::engine
