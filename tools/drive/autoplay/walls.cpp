/*
 * Casts one ray from the first point to the second over two wall layers; whatever it hits within
 * that distance counts, except triggers.
 */
#include "drive/autoplay/walls.h"

#include "engine/physics/physics.h"

namespace keyhole::drive {

bool IsWallBetween(Vec3 first, Vec3 second) {
    using engine::LayerMask;
    const LayerMask walls = LayerMask::Named("Default") | LayerMask::Named("InnerWall");
    return engine::Physics::Raycast({first + engine::kUp * 0.5f, second - first}, glm::distance(first, second), walls,
                                    engine::TriggerInteraction::Ignore)
        .has_value();
}

}  // namespace keyhole::drive
