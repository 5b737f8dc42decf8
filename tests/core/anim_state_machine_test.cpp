/*
 * Drives an AnimStateMachine through a small graph and checks where it rests when several triggers
 * compete within one frame. The behaviours count their Subscribe and Clear calls, which shows how
 * often a state was entered or cleared and not just which one is current. The fixture must
 * register the behaviour types before it loads the graph that names them, and it calls Initialize
 * before a test fires anything.
 */
#include "core/state_machine/anim_state_machine.h"

#include "support/test_world.h"

namespace keyhole::core {
namespace {

struct CountingState : AnimStateMachineState {
    void Subscribe() override { ++entries; }
    void Clear() override { ++clears; }
    int entries = 0;
    int clears = 0;
};
// Empty, but distinct types: the graph names them as behaviours and GetState looks them up by
// type.
struct Resting : CountingState {};
struct Dead : CountingState {};

class AnimStateMachineTest : public testing::Test {
protected:
    AnimStateMachineTest() {
        game.types.Add<AnimStateMachine, Resting, Dead>();
        game.Load(R"(
- name: Unit
  AnimStateMachine: {}
  Animator:
    graph:
      urgent: [Die, Freeze, Unfreeze]
      any: {Move: Moving, Attack: Attacking, Freeze: Frozen, Die: Dead}
      states:
        Resting: {behaviours: [Resting]}
        Moving: {}
        Attacking: {}
        Frozen: {holds: [Unfreeze, Die], on: {Unfreeze: Resting}}
        Dead: {behaviours: [Dead], final: true})");
        machine = &game.Get<AnimStateMachine>("Unit");
        machine->Initialize();
    }

    /// Fires the triggers in one frame, and tells whether the machine comes to rest in that state.
    bool Leads(std::initializer_list<const char*> triggers, const char* state) {
        // All triggers are set before the first step, so they compete in the same frame. Three
        // steps leave room for the transitions to settle before the state is read.
        for (const char* trigger : triggers) machine->SetTrigger(trigger);
        game.Step(3);
        return game.Get<engine::Animator>("Unit").CurrentState().name == engine::NameHash(state);
    }

    test::TestWorld game;
    AnimStateMachine* machine = nullptr;
};

TEST_F(AnimStateMachineTest, TheLastTriggerOfAFrameWins) {
    // Both orders are tried, so the result can't come from the order of the transitions in the
    // graph.
    EXPECT_TRUE(Leads({"Move", "Attack"}, "Attacking"));
    EXPECT_TRUE(Leads({"Attack", "Move"}, "Moving"));
}

TEST_F(AnimStateMachineTest, DeathAlwaysTakesEffectOnceAndIsFinal) {
    // Move comes last but loses, because Die is on the graph's urgent list. The second line starts
    // from Dead, where another Die must not enter the state again; hence the single entry.
    EXPECT_TRUE(Leads({"Freeze", "Die", "Move"}, "Dead"));
    EXPECT_TRUE(Leads({"Die", "Attack"}, "Dead"));
    EXPECT_EQ(machine->GetState<Dead>()->entries, 1);
}

TEST_F(AnimStateMachineTest, FrozenStaysFrozenUntilReleased) {
    // Each line goes on from the state that the one before left. Unfreeze does nothing in Resting,
    // since only Frozen listens for it; Frozen in turn holds against Move and Attack.
    EXPECT_TRUE(Leads({"Unfreeze"}, "Resting"));
    EXPECT_TRUE(Leads({"Freeze", "Move"}, "Frozen"));
    EXPECT_TRUE(Leads({"Attack"}, "Frozen"));
    EXPECT_TRUE(Leads({"Unfreeze"}, "Resting"));
}

TEST_F(AnimStateMachineTest, HidingClearsTheCurrentStateAndKeepsThePlace) {
    // Lets the machine enter Resting first, which makes the one entry. Hiding then clears it once,
    // and showing it again must not subscribe a second time.
    game.Step();
    machine->SetActive(false);
    machine->SetActive(true);
    game.Step();
    EXPECT_EQ(machine->GetState<Resting>()->clears, 1);
    EXPECT_EQ(machine->GetState<Resting>()->entries, 1);
}

TEST_F(AnimStateMachineTest, AnotherGraphBringsItsOwnStates) {
    game.world.GetContent().Put("other.yaml", "states: {Only: {behaviours: [Dead]}}");
    machine->SetController(&game.world.GetContent().Load<engine::AnimatorGraph>("other"));
    game.Step();
    // The behaviours of the old graph are gone, and the first state of the new one is entered
    // without a trigger.
    EXPECT_EQ(machine->GetState<Resting>(), nullptr);
    EXPECT_EQ(machine->currentAnimState, machine->GetState<Dead>());
}

}  // namespace
}  // namespace keyhole::core
