/*
 * Checks when coroutines started on a component resume and when they are stopped. The fixture puts
 * a Probe on an object, and its routines raise a counter after each wait, so the counter tells on
 * which frame a wait ended. A plain Step lasts a sixtieth of a second.
 */
#include "engine/scene/probe.h"

namespace keyhole::test {
namespace {

class Routines : public ProbeTest {
protected:
    Routine After(engine::Wait wait, std::function<void()> action) {
        co_await wait;
        action();
    }

    Routine CountTwice(engine::Wait wait) {
        for (int i = 0; i < 2; ++i) {
            Routine inner = After(wait, [this] { ++count; });
            // Awaiting a routine inside another costs no extra frame: with a wait of 30 frames the
            // counts come on frames 30 and 60.
            co_await inner;
        }
    }

    Ref<Probe> probe = &engine::Object::Create("A").AddComponent<Probe>();
    int count = 0;
};

TEST_F(Routines, EachWaitEndsOnItsFrame) {
    const struct {
        engine::Wait wait;
        float scale;
        int frames;
    } cases[] = {{Seconds(0), 1, 1},
                 {Seconds(0.5f), 1, 30},
                 {Seconds(0.5f), 0.5f, 60},
                 {RealSeconds(0.5f), 0, 30},
                 {Frames(3), 0, 3}};
    for (const auto& [wait, scale, frames] : cases) {
        Time::SetScale(scale);
        count = 0;
        probe->StartRoutine(CountTwice(wait));
        Step(frames - 1);
        EXPECT_EQ(count, 0);
        Step();
        EXPECT_EQ(count, 1);
        Step(frames);
        EXPECT_EQ(count, 2);
    }
}

TEST_F(Routines, FixedStepsComeFiftyTimesASecondAtAnyFrameRate) {
    // The pointer is a parameter because a coroutine copies its parameters into its own frame,
    // whereas captures stay in the lambda object.
    const auto countSteps = [](int* steps) -> Routine {
        for (;; ++*steps) co_await NextFixedStep();
    };
    for (const int rate : {30, 60, 144}) {
        count = 0;
        RoutineHandle counting = probe->StartRoutine(countSteps(&count));
        for (int frame = 0; frame < rate; ++frame) world.Step(1.0f / static_cast<float>(rate));
        // Without this the routine would go on counting into the same variable during the next
        // rate.
        counting.Stop();
        EXPECT_NEAR(count, 50, 1) << rate;
    }
}

TEST_F(Routines, DeactivatingStopsThemAndDestroyingFromInsideIsSafe) {
    const RoutineHandle stopped = probe->StartRoutine(CountTwice(NextFrame()));
    probe->SetActive(false);
    probe->SetActive(true);
    EXPECT_FALSE(stopped.IsRunning());

    // Started before the counting routine, so it resumes first and destroys the object before
    // anything is counted.
    probe->StartRoutine(After(NextFrame(), [this] { probe->GetObject().Destroy(); }));
    probe->StartRoutine(CountTwice(NextFrame()));
    Step(3);

    EXPECT_EQ(count, 0);
    EXPECT_EQ(probe, nullptr);
}

}  // namespace
}  // namespace keyhole::test
