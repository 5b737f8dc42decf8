/*
 * Runs animation graphs written as YAML on a body with one child, Arm, and compares the arm's
 * position, the lamp's colour and a trace of hooks and events. Make builds the scene for a graph,
 * after which the tests set triggers or bools and step the world, since transitions and poses take
 * effect as frames pass. The trace is a global string to which the components add, because the
 * loader creates them from content. Tracks and splines are tested separately at the end.
 */
#include "engine/animation/animator.h"

#include "engine/animation/spline.h"
#include "support/test_world.h"

namespace keyhole::engine {
namespace {

std::string trace;

// Writes + and its name on entering a state, a dot for each frame in it, and - and its name on
// leaving.
struct Tracer : StateBehaviour {
    void Fields(FieldVisitor& field) override { field("name", name); }
    void OnStateEnter() override { trace += '+' + name; }
    void OnStateUpdate() override { trace += '.'; }
    void OnStateExit() override { trace += '-' + name; }
    std::string name;
};

// Receives clip events and offers a colour to animate. For a property other than its colour it
// reports no value.
struct Lamp : Component, Animatable {
    void OnAnimationEvent(std::string_view name) override { trace += name; }
    std::optional<Vec4> ReadAnimated(AnimatedProperty property) const override {
        return property == AnimatedProperty::Color ? std::optional(color) : std::nullopt;
    }
    void WriteAnimated(AnimatedProperty, Vec4 value) override { color = value; }
    Vec4 color{1};
};

class AnimatorTest : public testing::Test {
protected:
    // The component types and the graph have to be known before the scene is loaded, as the scene
    // refers to both. Arm rests at (1, 2, 0), the base for the expected positions below.
    Animator& Make(std::string_view graph) {
        trace.clear();
        game.types.Add<Tracer, Lamp>();
        game.world.GetContent().Put("graph.yaml", std::string(graph));
        game.Load("[{name: Body, Lamp: {}, Animator: {graph: graph}, children: [{name: Arm, position: [1, 2, 0]}]}]");
        return game.Get<Animator>("Body");
    }
    Vec3 Arm() { return game.Get<Transform>("Arm").LocalPosition(); }

    test::TestWorld game;
};

TEST_F(AnimatorTest, RunsExitThenEntryThenTheFrameHook) {
    Animator& animator = Make(R"(
bools: {Ready: false}
any: {Again: B}
states:
  A: {behaviours: [{Tracer: {name: a}}], on: {Go and Ready: B}}
  B: {behaviours: [{Tracer: {name: b}}], on: {not Ready: A}})");
    // The trigger stays set while Ready is false and takes effect as soon as both hold.
    animator.SetTrigger("Go");
    game.Step(2);
    animator.SetBool("Ready", true);
    game.Step();
    animator.SetTrigger("Again");
    game.Step();
    animator.SetBool("Ready", false);
    game.Step();
    // Two frames in A, then one after each change. Each change leaves the old state, enters the
    // new one and runs its frame hook within the same step. Again leads from B to B and still
    // exits and enters.
    EXPECT_EQ(trace, "+a..-a+b.-b+b.-b+a.");
    // Taking the transition uses up the trigger.
    EXPECT_FALSE(animator.GetBool("Go"));
}

TEST_F(AnimatorTest, KeysAddToTheRestPoseAndAnEndedClipLetsGo) {
    Animator& animator = Make(R"(
states:
  Raise: {clip: {length: 1, keys: {Arm: {y: [0, 4]}, .: {color: [black, FF0000]}}}, on: {Drop: {to: Rest, fade: 0.5}}}
  Rest: {})");
    game.Run(0.5f);
    // Halfway through the clip the key is worth 2, added to the resting 2. The tolerance leaves
    // room for about a frame.
    EXPECT_NEAR(Arm().y, 4, 0.11f);
    game.Run(0.6f);
    EXPECT_EQ(Arm(), Vec3(1, 6, 0));
    // Unlike the position, the colour is replaced by the key and not added to the white it started
    // with.
    EXPECT_EQ(game.Get<Lamp>("Body").color, Vec4(1, 0, 0, 1));

    // The clip has ended and no longer writes, so a position set from outside stays.
    game.Get<Transform>("Arm").SetLocalPosition(Vec3(9));
    game.Step();
    EXPECT_EQ(Arm(), Vec3(9));

    animator.SetTrigger("Drop");
    game.Run(0.25f);
    EXPECT_NEAR(Arm().y, 3, 0.2f);
    game.Run(0.3f);
    // The fade is over, and the arm is back at its rest pose, not at the position set by hand.
    EXPECT_EQ(Arm(), Vec3(1, 2, 0));
}

TEST_F(AnimatorTest, AnUpperLayerCoversOnlyWhatItKeys) {
    Animator& animator = Make(R"(
states: {Base: {clip: {keys: {Arm: {x: 2, y: 2}}}}}
layers: {Head: {weight: 0, states: {Nod: {clip: {keys: {Arm: {y: 6}}}}}}})");
    game.Step();
    EXPECT_EQ(Arm(), Vec3(3, 4, 0));
    // The base layer alone gives y = 2 + 2 = 4 and the upper one 2 + 6 = 8, so half the weight
    // lands on 6. Head has no key for x, which stays at 3.
    animator.SetLayerWeight(animator.LayerIndex("Head"), 0.5f);
    game.Step();
    EXPECT_EQ(Arm(), Vec3(3, 6, 0));
}

TEST_F(AnimatorTest, SendsEachEventOnceALapAndLeavesAtTheEnd) {
    Animator& animator = Make(R"(
states:
  Walk: {clip: {length: 0.5, loop: true, events: {0: l, 0.5: r}}}
  Swing: {clip: {length: 0.2, events: {0.1: skipped, 1: hit}}, on: {end: Rest}}
  Rest: {})");
    game.Run(1.1f);
    // Starts halfway through, past the event at 0.1, which therefore never fires.
    animator.Play("Swing", 0, 0.5f);
    EXPECT_FLOAT_EQ(animator.CurrentStateLength(), 0.2f);
    game.Run(1);
    // Event times are fractions of the clip. In 1.1 seconds Walk passes l at 0, 0.5 and 1 and r
    // twice in between; Swing then adds the hit at its very end before it leaves for Rest.
    EXPECT_EQ(trace, "lrlrlhit");
    EXPECT_EQ(animator.CurrentState().name, NameHash("Rest"));
}

TEST_F(AnimatorTest, DisablingHoldsTheStateAndDeactivatingStartsOver) {
    Animator& animator = Make("states: {A: {}, B: {clip: {keys: {Arm: {y: [0, 4]}}}}}");
    // A is the state the animator starts in, so B has to be played to tell holding from starting
    // over.
    animator.Play("B");
    game.Run(0.3f);
    animator.SetEnabled(false);
    const Vec3 held = Arm();
    game.Run(0.3f);
    EXPECT_EQ(Arm(), held);
    animator.SetEnabled(true);
    EXPECT_EQ(animator.CurrentState().name, NameHash("B"));

    animator.SetActive(false);
    animator.SetActive(true);
    game.Step();
    // Reactivation begins again in A, which keys nothing, so the arm is at rest.
    EXPECT_EQ(Arm(), Vec3(1, 2, 0));
}

TEST_F(AnimatorTest, NamesTheMistakesOfAGraph) {
    const std::pair<const char*, const char*> cases[] = {
        {"states: {A: {on: {Go: Nowhere}}}", "no state \"Nowhere\""},
        {"states: {A: {on: {not Go: A}}}", "not a Bool"},
        {"states: {A: {clip: {keys: {Arm: {tilt: 1}}}}}", "cannot key \"tilt\""},
        {"states: {A: {clip: {keys: {Arm: {x: {0.5: 1, 0.2: 0}}}}}}", "must rise"},
        {"states: {A: {behaviours: [Unknown]}}", "Unknown"}};
    for (const auto& [graph, message] : cases) {
        try {
            // Doubled braces are literal ones for fmt; the graph is placed inside braces of its
            // own and so becomes an inline map.
            game.Load(fmt::format("[{{Animator: {{graph: {{{}}}}}}}]", graph));
            // Reached only if loading did not throw.
            ADD_FAILURE() << graph;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
    Make("states: {A: {clip: {keys: {Leg: {x: 1}, 'Tail?': {x: 1}}}}}");
    game.Step(2);
    // The body has neither Leg nor Tail, yet two frames log one error: it is not repeated each
    // frame, and a name ending in a question mark may be missing.
    EXPECT_EQ(game.log.TakeErrors().size(), 1u);
}

TEST(TrackTest, SpinsEvenlyInALoopAndNeverOvershoots) {
    Track spin{.keys = {{0, 0}, {1, 360}}};
    spin.ComputeSlopes(true);
    // A tenth of the time gives a tenth of the turn, so a looping spin does not slow down at its
    // seam.
    EXPECT_NEAR(spin.Sample(0.1f), 36, 0.01f);

    // The values rise slowly from 10 to 10.5 and then drop steeply, where a smooth curve could
    // easily bulge above its highest key.
    Track jump{.keys = {{0, 0}, {0.1f, 10}, {0.9f, 10.5f}, {1, 0}}};
    jump.ComputeSlopes(false);
    for (float time = 0; time < 1; time += 0.01f) EXPECT_LE(jump.Sample(time), 10.5f);
}

TEST(SplineTest, CarriesAPositionerAtAnEvenPace) {
    test::TestWorld game;
    // The gaps between the points are 2, 2 and 6, so a pace counted in points would be uneven: a
    // quarter has to mean 2.5 of the 10 units. The points are relative to Path, hence the height
    // of 1 below.
    game.Load(R"([{name: Path, position: [0, 1, 0], Spline: {points: [[0, 0, 0], [2, 0, 0], [4, 0, 0], [10, 0, 0]]}},
                  {name: Rider, SplinePositioner: {spline: Path}}])");
    for (const float fraction : {0.0f, 0.25f, 0.5f, 1.0f}) {
        game.Get<SplinePositioner>("Rider").SetFraction(fraction);
        EXPECT_LT(glm::distance(game.Get<Transform>("Rider").Position(), Vec3(10 * fraction, 1, 0)), 0.02f);
        EXPECT_NEAR(game.Get<Transform>("Rider").Forward().x, 1, 0.001f);
    }
}

}  // namespace
}  // namespace keyhole::engine
