#pragma once

#include "engine/engine.h"

namespace keyhole::core {

struct LaunchData {
    Vec3 InitialVelocity;
    float TimeToTarget = 0;
};

/// Flight under the world's gravity.
struct Kinematics {
    /// The throw that peaks `height` above its start and comes down on the target.
    static LaunchData CalculateLaunchData(Vec3 fromPosition, Vec3 targetPosition, float height);
    static std::vector<Vec3> GetPositions(Vec3 from, Vec3 force, int resolution, float time);
    static float GetTimeByFinalVelocity(float initVelocityY, float finalVelocityY);
    static float GetHeightByFinalVelocity(float initPositionY, float initVelocityY, float finalVelocityY);
};

}  // namespace keyhole::core
