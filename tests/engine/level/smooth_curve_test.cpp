/*
 * Checks that a smoothed line meets the given points, with more steps in spans that bend.
 */
#include "engine/modelling/shapes.h"

#include <gtest/gtest.h>

namespace keyhole::engine {
namespace {

TEST(SmoothCurve, PassesThroughItsPointsInAsManyStepsAsEachSpanTurns) {
    struct Case {
        const char* name;
        std::vector<Vec3> points;
        std::vector<std::size_t> steps;  ///< Of each span.
    };
    // A span next to the right angle takes 4 steps, a straight or nearly straight one 2.
    const Case cases[] = {
        {"straight", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {2, 2}},
        {"gentle", {{0, 0, 0}, {1, 0, 0}, {2, 0.1f, 0}}, {2, 2}},
        {"a right angle", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {4, 4}},
        {"straight, then bent", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}}, {2, 4, 4}},
    };
    for (const Case& each : cases) {
        const std::vector<Vec3> curve = shapes::Smoothed(each.points);
        // The index in the curve where the current span starts. Steps of 2, 4 and 4 put the points
        // at 0, 2, 6 and 10, so that curve has 11 entries.
        std::size_t at = 0;
        for (std::size_t span = 0; span < each.steps.size(); ++span) {
            ASSERT_LT(at, curve.size()) << each.name;
            EXPECT_LT(glm::distance(curve[at], each.points[span]), 1e-5f) << each.name << ", point " << span;
            at += each.steps[span];
        }
        EXPECT_EQ(curve.size(), at + 1) << each.name;
        EXPECT_EQ(curve.back(), each.points.back()) << each.name;
    }
}

}  // namespace
}  // namespace keyhole::engine
