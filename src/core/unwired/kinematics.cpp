/*
 * Works out throws under constant gravity along the y axis, which is read from the physics
 * settings at each call.
 */
#include "core/unwired/kinematics.h"

#include "engine/physics/physics.h"

namespace keyhole::core {

namespace {

float Gravity() {
    return engine::Physics::Gravity().y;
}

}  // namespace

LaunchData Kinematics::CalculateLaunchData(Vec3 fromPosition, Vec3 targetPosition, float height) {
    const float gravity = Gravity();
    const Vec3 way = targetPosition - fromPosition;
    // Time to the peak plus time down from it. With gravity -10, height 5 and a level target, both
    // roots are 1, so the flight takes 2 and starts upward at 10. Under downward gravity the
    // height must be above zero and no lower than way.y, or a root has no real value.
    const float time = std::sqrt(-2 * height / gravity) + std::sqrt(2 * (way.y - height) / gravity);
    return {{way.x / time, std::copysign(std::sqrt(-2 * gravity * height), -gravity), way.z / time}, time};
}

std::vector<Vec3> Kinematics::GetPositions(Vec3 from, Vec3 force, int resolution, float time) {
    std::vector<Vec3> positions;
    for (int i = 0; i < resolution; ++i) {
        // The end point is left out: resolution 4 and time 2 give 0, 0.5, 1 and 1.5.
        const float t = time * static_cast<float>(i) / static_cast<float>(resolution);
        positions.push_back(from + force * t + engine::kUp * (Gravity() * t * t / 2));
    }
    return positions;
}

float Kinematics::GetTimeByFinalVelocity(float initVelocityY, float finalVelocityY) {
    return (finalVelocityY - initVelocityY) / Gravity();
}

float Kinematics::GetHeightByFinalVelocity(float initPositionY, float initVelocityY, float finalVelocityY) {
    // Slowing from 10 to 0 under gravity -10 gives -100 / -20, a rise of 5 above the start.
    return (finalVelocityY * finalVelocityY - initVelocityY * initVelocityY) / (2 * Gravity()) + initPositionY;
}

}  // namespace keyhole::core
