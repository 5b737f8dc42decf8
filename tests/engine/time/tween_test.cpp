/*
 * Checks tweens by moving one object along x and reading its position after a stretch of time.
 * Callbacks made by Note append a letter each, so a string shows which of them ran and in what
 * order. MoveX is linear, which makes positions halfway easy to work out, and Run counts real
 * seconds whatever the time scale.
 */
#include "support/test_world.h"

namespace keyhole::test {
namespace {

class Tweens : public testing::Test, protected TestWorld {
protected:
    using TestWorld::Run;

    Tween::Callback Note(char letter) {
        return [this, letter] { notes += letter; };
    }
    Tween MoveX(float to, float duration) {
        return tween::LocalMove(thing, tween::Axis::X, to, duration).SetEase(Ease::Linear);
    }
    float X() const { return thing.LocalPosition().x; }

    engine::Transform& thing = engine::Object::Create("Thing").GetTransform();
    std::string notes;
};

TEST_F(Tweens, EaseOutOnGameTimeWhileDelayedCallsRunOnRealTime) {
    tween::Move(thing, {4, 0, 0}, 1).OnComplete(Note('m'));
    tween::After(nullptr, 1, Note('a'));
    Time::SetScale(0.5f);

    Run(1);
    // One real second at half speed is half of the move. The default ease has by then covered 1 -
    // 0.5 * 0.5 = 0.75 of the way, 3 of 4.
    EXPECT_NEAR(X(), 3, 1e-3);
    EXPECT_EQ(notes, "a");
    Run(1);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(notes, "am");
    EXPECT_EQ(tween::Count(), 0);
}

TEST_F(Tweens, ASequenceKeepsItsOrderEvenWhenOneFrameCoversItAll) {
    const auto build = [this] {
        // The first move runs from 0 to 0.5 with the scaling beside it, the interval lasts until
        // 0.75, where b is noted, and the second move ends at 1.25.
        return tween::Sequence(&thing)
            .Append(MoveX(1, 0.5f).OnComplete(Note('a')))
            .Join(tween::Scale(thing, 2, 0.25f))
            .AppendInterval(0.25f)
            .AppendCallback(Note('b'))
            .Append(MoveX(3, 0.5f))
            .OnComplete(Note('c'));
    };
    build();
    Run(0.25f);
    EXPECT_EQ(thing.LocalScale(), Vec3(2));
    Run(0.75f);
    // At 1.0 the second move is halfway from 1 to 3.
    EXPECT_NEAR(X(), 2, 1e-3);
    Run(0.25f);
    EXPECT_EQ(notes, "abc");

    build();
    // One frame now covers 100 / 60 = 1.67 seconds, more than the whole 1.25.
    Time::SetScale(100);
    Step();
    EXPECT_EQ(notes, "abcabc");
    EXPECT_EQ(X(), 3);
}

TEST_F(Tweens, LoopsRestartOrComeBack) {
    MoveX(1, 1).SetLoops(2).SetDelay(0.5f);
    Run(1.75f);
    // 1.75 less the delay of 0.5 is 1.25, a quarter into the second loop, which began again from 0
    // without a second delay.
    EXPECT_NEAR(X(), 0.25f, 1e-3);
    Run(1);

    tween::Sequence(&thing).Append(MoveX(2, 0.5f)).Append(MoveX(5, 0.5f)).SetLoops(2, engine::LoopType::Yoyo);
    Run(1.25f);
    // The way back began at 1.0, and after 0.25 more the move between 2 and 5 is half undone.
    EXPECT_NEAR(X(), 3.5f, 1e-3);
    Run(1);
    EXPECT_NEAR(X(), 1, 1e-3);
}

TEST_F(Tweens, KillingAllCutsShortAllButTheMarked) {
    MoveX(1, 1).OnComplete(Note('x')).OnCutShort(Note('k'));
    tween::After(nullptr, 1, Note('s')).OutliveKillAll();
    // The sequence is not marked either, so it kills itself from its own callback and the x after
    // it is not noted.
    tween::Sequence(nullptr).AppendInterval(0.5f).AppendCallback(tween::KillAll).AppendCallback(Note('x'));

    Run(2);

    EXPECT_EQ(notes, "ks");
    EXPECT_NEAR(X(), 0.5f, 1e-3);
}

TEST_F(Tweens, EndWithTheirTargetWhichTheyMayDestroy) {
    // The target goes during the first update, so completion is not reached, while the handle can
    // still be asked.
    const Tween moving = MoveX(1, 1).OnUpdate([this] { thing.GetObject().Destroy(); }).OnComplete(Note('x'));
    Run(2);
    EXPECT_FALSE(moving.IsActive());
    EXPECT_EQ(notes, "");
}

}  // namespace
}  // namespace keyhole::test
