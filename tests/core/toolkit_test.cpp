/*
 * Exercises the small helpers for ranges, random draws, navigation, vectors, easing and delayed
 * calls, mostly with single calls whose results can be worked out by hand. Random helpers are
 * drawn from repeatedly and judged by the set of results, not by one draw. The routine test
 * advances the world frame by frame, since its calls depend on frames passing.
 */
#include <set>

#include "app/types.h"
#include "core/extensions/collection_extensions.h"
#include "core/extensions/transform_extension.h"
#include "core/extensions/vector_extensions.h"
#include "core/routines/easing_function.h"
#include "core/routines/routine_runner.h"
#include "core/routines/wait_for_frames.h"
#include "core/selection/index_navigator.h"
#include "core/selection/navigation.h"
#include "core/selection/random_indexes_list.h"
#include "core/unwired/abbrevation_utility.h"
#include "core/unwired/transform_saver.h"
#include "core/values/ranges.h"
#include "support/test_world.h"

namespace keyhole::core {
namespace {

class Toolkit : public testing::Test, protected test::TestWorld {
protected:
    Toolkit() : TestWorld(app::GameTypes()) {}

    static engine::Transform* At(Vec3 position) {
        engine::Transform& transform = engine::Object::Create("Point").GetTransform();
        transform.SetPosition(position);
        return &transform;
    }

    // A hundred draws make it practically certain that each of two or three equally likely results
    // turns up, so the set can be compared exactly.
    static std::set<int> Outcomes(const std::function<int()>& draw) {
        std::set<int> seen;
        for (int i = 0; i < 100; ++i) seen.insert(draw());
        return seen;
    }
};

TEST_F(Toolkit, RangesDrawAndBlendWithinTheirEnds) {
    // The upper end is left out of integer draws.
    EXPECT_EQ(Outcomes([] { return IntRange(2, 5).Random(); }), (std::set{2, 3, 4}));
    // 9.9 is cut to 9, so the upper end is reached at a fraction of 1 or, as the next line shows,
    // by limiting a larger one.
    EXPECT_EQ(IntRange(0, 10).Get(0.99f), 9);
    EXPECT_EQ(IntRange(0, 10).Get(1.5f), 10);
    // NaN falls back to the lower end and does not spread into the result.
    EXPECT_EQ(FloatRange(2, 4).Get(NAN), 2);
    // A range without length gives 0 and no division by zero.
    EXPECT_EQ(Range::InverseLerp(FloatRange(2, 2), 7), 0);
    // The point is projected onto the line between the ends, so its 9 in y has no effect, and the
    // result may exceed 1.
    EXPECT_EQ(Range::InverseLerp(Vector2Range({0, 0}, {2, 0}), {4, 9}), 2);
    EXPECT_EQ(Range::Lerp(Vector2Range({0, 0}, {2, 4}), 0.5f), Vec2(1, 2));
}

TEST_F(Toolkit, DrawsWithoutReplacementEndWithMinusOne) {
    RandomIndexesList list(4);
    const int skipped[] = {0, 3};
    EXPECT_EQ(list.GetByIndex(1), 1);
    // Index 1 is gone, and 0 and 3 are to be skipped, which leaves 2. An index out of range, such
    // as -1, is no error and leads to one that can still be drawn.
    EXPECT_EQ(list.GetByIndex(-1, skipped), 2);
    EXPECT_EQ(list.GetByIndex(9, skipped), -1);
    // Skipped indices stay in the list. The last two are 0 and 3, whose sum is the same in either
    // order.
    EXPECT_EQ(list.Value() + list.Value(), 3);
    EXPECT_EQ(list.GetByIndex(0), -1);

    const std::vector values{5, 6, 7};
    const std::vector one{5};
    EXPECT_EQ(Outcomes([&] { return *ArrayExtension::RandomExcept(values, 6); }), (std::set{5, 7}));
    EXPECT_EQ(Outcomes([&] { return *ArrayExtension::RandomExcept(values, 9); }), (std::set{5, 6, 7}));
    // A list of one gives null even though its element is not the excluded value, so callers must
    // check before dereferencing.
    EXPECT_EQ(ArrayExtension::RandomExcept(one, 9), nullptr);
}

TEST_F(Toolkit, TheFirstOfEquallyNearWinsAndViewAnglesIgnoreHeight) {
    const std::vector points{At({0, 0, 5}), At({2, 0, 0}), At({-2, 0, 0})};
    EXPECT_EQ(Navigation::GetNearest(points, Vec3(0)), points[1]);
    // The comparison leaves out the point that is passed in, so the other one at distance 2 is
    // found.
    EXPECT_EQ(Navigation::GetNearest(points, points[1], Vec3(0), std::not_equal_to()), points[2]);
    // Seen from above the target is 45 degrees off, within 46 but not within 44; its height of 50
    // does not count.
    EXPECT_TRUE(Navigation::InViewAngle(*At({}), *At({1, 50, 1}), 46));
    EXPECT_FALSE(Navigation::InViewAngle(*At({}), *At({1, 0, 1}), 44));
}

TEST_F(Toolkit, SmallFormulas) {
    // The point keeps its own height of 5, not the centre's 2.
    EXPECT_NEAR(glm::distance(TransformExtension::RotateAroundY({1, 5, 0}, {0, 2, 0}, 90), Vec3(0, 5, 1)), 0, 1e-5);
    // Takes x and z and rounds down, so -0.2 becomes -1 and not 0.
    EXPECT_EQ(Vector3Extension::FloorToInt2({1.7f, 9, -0.2f}), engine::Vec2i(1, -1));
    EXPECT_NEAR(engine::EulerAngles(QuaternionExtension::LookAtY({}, {-1, 7, 0})).y, 270, 1e-3);
    EXPECT_EQ(IndexNavigator::GetNextIndexLoop(4, 5), 0);
    EXPECT_EQ(IndexNavigator::GetPreviousIndexLoop(0, 5), 4);
    EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(-1500), "-1.5K");
    EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(999), "999");
    // The start and end values come first: 2 + 4 * 0.5 * 0.5 = 3. The D variant on the next line
    // is the slope there, 2 * 4 * 0.5 = 4.
    EXPECT_EQ(EasingFunction::GetEasingFunction(Ease::EaseInQuad)(2, 6, 0.5f), 3);
    EXPECT_NEAR(EasingFunction::EaseInQuadD(2, 6, 0.5f), 4, 1e-4);
}

TEST_F(Toolkit, ASavedPoseComesBack) {
    engine::Transform& saved = *At({1, 0, 0});
    engine::Transform& other = *At({2, 0, 0});
    TransformSaver saver;
    saver.Save(saved);
    saved.SetPosition({});

    saver.Load(saved);
    // Nothing was saved for this transform, so loading leaves it where it is.
    saver.Load(other);

    EXPECT_EQ(saved.Position().x, 1);
    EXPECT_EQ(other.Position().x, 2);
}

TEST_F(Toolkit, DelayedActionsComeOnLaterFrames) {
    Load("[{RoutineRunner: {}}]");
    std::string calls;
    WaitForFrames wait(3);
    // Even a wait of 0 does not call back at once: the string is still empty before the first
    // step.
    RoutineRunner::Instance->Wait(0, [&] { calls += 'a'; });
    RoutineRunner::Stop(RoutineRunner::Instance->Wait(0, [&] { calls += 'x'; }));
    RoutinesRunner::DelayedCall(Frames(2), [&] { calls += 'b'; });
    const RoutineHandle waiting = RoutineRunner::Instance->Run(wait.Run());

    EXPECT_EQ(calls, "");
    Step(2);
    EXPECT_EQ(calls, "ab");
    // A wait of three frames is still running after two and ends with the third.
    EXPECT_TRUE(waiting.IsRunning());
    Step();
    EXPECT_FALSE(waiting.IsRunning());
}

}  // namespace
}  // namespace keyhole::core
