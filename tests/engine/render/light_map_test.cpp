#include "engine/render/light_map.h"

#include <gtest/gtest.h>

namespace keyhole::engine {
namespace {

TEST(LightMap, ReadsEachTexelWhereItWasFoundAndRunsStraightBetweenThem) {
    // Whatever changes along x and z alone, or with their product, is read back exactly: that is what bilinear is.
    const auto light = [](Vec3 point) { return Vec3(point.x, point.z, point.x * point.z); };
    const LightMap map({-1, 2, 3}, 0.5f, {5, 3}, light);
    for (const Vec3& point : {Vec3(-1, 2, 3), Vec3(1, 2, 4), Vec3(0.3f, 2, 3.7f), Vec3(-0.9f, 2, 3.05f)}) {
        EXPECT_LT(glm::distance(map.At(point), light(point)), 1e-5f) << point.x << ", " << point.z;
    }
    EXPECT_LT(glm::distance(map.At({-3, 2, 3.5f}), light({-1, 2, 3.5f})), 1e-5f) << "beyond an edge, the edge";
    EXPECT_LT(glm::distance(map.At({0, 2, 9}), light({0, 2, 4})), 1e-5f);
}

}  // namespace
}  // namespace keyhole::engine
