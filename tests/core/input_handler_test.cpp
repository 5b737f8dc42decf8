/*
 * Drives the on-screen controls with fingers and keys and checks what InputHandler reports through
 * its static events. Each event adds one mark to a string, v for down, - for drag and ^ for up, so
 * the string shows the order and number of events, while the last result and the look deltas are
 * kept beside it. A separate test checks how VibrationsController spaces out the pulses asked of
 * it over its channel.
 */
#include "core/input/input_handler.h"

#include "app/types.h"
#include "core/haptics/vibrations_controller.h"
#include "support/touch_world.h"

namespace keyhole::core {
namespace {

using engine::Key;
using test::IsAt;

const Vec2 kLookPoint{1400, 600};

struct Steering : testing::Test, test::TouchWorld {
    Steering() : TouchWorld(app::GameTypes()) {
        LoadCanvas(R"([{template: screens/controls#inputs, active: true},
                       {name: Handler, InputHandler: {movementJoystick: Joystick, rotationJoystick: LookArea,
                                                      movementInvisibleJoystick: InvisibleJoystick}}])");
        stick = CenterOf("Joystick");
        Listen(InputHandler::OnDown, 'v');
        Listen(InputHandler::OnDrag, '-');
        Listen(InputHandler::OnUp, '^');
        listening += InputHandler::OnRotate.Subscribe([this](Vec2 delta) { turns.push_back(delta); });
    }

    void Listen(Event<InputResult>& event, char mark) {
        listening += event.Subscribe([this, mark](InputResult result) {
            // The handler's state has to change before it raises the event: a listener to OnUp
            // already sees it as not down.
            EXPECT_EQ(InputHandler::IsDown(), mark != '^');
            heard += mark;
            last = result;
        });
    }

    Vec2 stick;
    std::string heard;
    InputResult last;
    std::vector<Vec2> turns;
    Subscriptions listening;
};

TEST_F(Steering, OneFingerSteersWhileAnotherLooksEvenWhenTheyCross) {
    Press(stick, 0);
    Press(kLookPoint, 1);
    EXPECT_EQ(heard, "v") << "a stick at rest sends no drag";

    // Far to the right at the stick's own height, so the direction is cut to a length of 1.
    Move({kLookPoint.x, stick.y}, 0);
    engine::GetInput().FeedTouch(engine::TouchPhase::Move, 1, kLookPoint + Vec2(5, 0));
    // The looking finger now rests on the joystick, but each finger keeps the role it had when
    // pressed, so this still turns the view and its lift sends no ^.
    Move(stick, 1);
    Lift(stick, 1);
    EXPECT_EQ(heard, "v---");
    EXPECT_TRUE(IsAt(last.MovementDirection, {1, 0}));
    // Each delta counts from where that finger was last: 5 to the right, then from there to the
    // stick.
    EXPECT_EQ(turns, (std::vector<Vec2>{{5, 0}, stick - kLookPoint - Vec2(5, 0)}));

    Lift(kLookPoint, 0);
    EXPECT_EQ(heard, "v---^");
    EXPECT_EQ(last.JoystickDistance, 0);
}

TEST_F(Steering, KeysAreAFullStickThatYieldsToAFinger) {
    SetKey(Key::W, true);
    SetKey(Key::A, true);
    EXPECT_EQ(heard, "v-");
    // Two keys together are normalised, so a diagonal is no faster than a single key.
    EXPECT_TRUE(IsAt(last.MovementDirection, {-0.707f, 0.707f}));
    EXPECT_NEAR(last.JoystickDistance, 1, 1e-5);

    Press(stick + Vec2(60, 0));
    // The finger's 60 pixels replace the keys, though both are still held, and make half a
    // deflection.
    EXPECT_TRUE(IsAt(last.MovementDirection, {0.5f, 0}));
    Lift(stick);
    SetKey(Key::W, false);
    EXPECT_TRUE(IsAt(last.MovementDirection, {-1, 0}));
    SetKey(Key::A, false);
    // The keys give v-, the finger v-^ and the keys, held all along, v-^ again. No ^ is sent when
    // the finger takes over.
    EXPECT_EQ(heard, "v-v-^v-^");
}

TEST_F(Steering, DeactivatingEndsAFingerOrAKeyOnce) {
    auto& handler = Get<InputHandler>("Handler");
    Press(stick + Vec2(60, 0));
    handler.DeactivateInput();
    Lift(stick);
    SetKey(Key::W, true);
    // Deactivating sends the ^ itself, so the later lift adds none, and W does nothing while input
    // is off.
    EXPECT_EQ(heard, "v-^");
    EXPECT_TRUE(Controls().empty());

    handler.ActivateMovement();
    Step();
    handler.DeactivateInput();
    Step();
    EXPECT_EQ(heard, "v-^v^") << "a key held beforehand counts once the stick is shown";
}

TEST(Vibrations, PulsesKeepTheirDistanceAlsoWhileSwitchedOff) {
    test::TestWorld test;
    auto& channel = test.world.Services().Single<VibrationsEventChannel>();
    auto& controller = test.world.Services().Single<VibrationsController>();
    test.StartServices();
    int pulses = 0;
    const Subscription feeling = test.world.Use<engine::Haptics>().Played.Subscribe([&](auto&) { ++pulses; });

    const struct {
        float wait;
        bool isOn;
        int pulses;
    } steps[] = {{0.1f, true, 0},  {0.15f, true, 1}, {0.1f, true, 1},
                 {0.15f, true, 2}, {0.3f, false, 2}, {0.1f, true, 2}};
    // The requests fall at 0.1, 0.25, 0.35, 0.5, 0.8 and 0.9 seconds. Those at 0.25 and 0.5 are
    // played. The one at 0.8 is silent because the controller is off, yet it still counts for the
    // distance: at 0.9 it is too recent, although the last audible pulse is 0.4 back.
    for (const auto& step : steps) {
        test.Run(step.wait);
        controller.SetState(step.isOn);
        channel.Vibrate.Raise(HapticType::LightImpact);
        EXPECT_EQ(pulses, step.pulses) << "at " << Time::Now();
    }
}

}  // namespace
}  // namespace keyhole::core
