/*
 * Checks the order in which the state manager enters, ticks and leaves its states. States that
 * write a mark and their name into one shared string stand in for the game's own, so a whole
 * sequence of calls is compared as one text. The first state is entered on the first step, not
 * during initialization, which lets a test still change it beforehand.
 */
#include "app/types.h"
#include "flow/states/game_states_manager.h"
#include "support/test_world.h"

namespace keyhole::flow {
namespace {

using enum GameStateName;

// Writes "+" on entry, "-" on exit and "." on each tick, followed by its name and a space.
class NotingState : public GameState {
public:
    GameStateName Name() const override { return name; }
    void Enter(GameState* /*from*/) override {
        Note("+");
        // Runs after the mark is written, so a switch made in here is noted behind the entry that
        // caused it.
        if (onEnter) onEnter();
    }
    void Exit(GameState& /*to*/) override { Note("-"); }
    void Tick() override { Note("."); }
    void Note(const char* mark) const { *notes += fmt::format("{}{} ", mark, engine::EnumName(name)); }

    GameStateName name = Initial;
    // Not owned. It has to be set before the first call, since Note doesn't check it; AddState
    // does so while adding the component.
    std::string* notes = nullptr;
    std::function<void()> onEnter;
};

class GameStates : public testing::Test, protected test::TestWorld {
protected:
    // The body runs after all members are built, so both states are already on the object when the
    // manager is initialized.
    GameStates() { manager.Initialize(); }

    NotingState& AddState(GameStateName name) {
        return object.AddComponent<NotingState>([&](NotingState& state) {
            state.name = name;
            state.notes = &notes;
        });
    }

    std::string notes;
    // The members below build on each other in this order: the manager and the states are
    // components of this object.
    engine::Object& object = engine::Object::Create("States");
    GameStatesManager& manager = object.AddComponent<GameStatesManager>();
    NotingState& initial = AddState(Initial);
    NotingState& menu = AddState(Menu);
};

TEST_F(GameStates, AStateThatMovesOnInItsEntryIsLeftAtOnceWithItsDelayedCalls) {
    initial.onEnter = [this] {
        // Tied to the state, so leaving the state cancels it even with no delay; "late" must not
        // appear.
        tween::After(&initial, 0, [this] { initial.Note("late"); });
        manager.ToLobby();
    };
    Step(2);

    // Two steps give two ticks of Menu, so the switch took place within the first step, and
    // Initial never got a tick.
    EXPECT_EQ(notes, "+Initial -Initial +Menu .Menu .Menu ");
}

TEST_F(GameStates, WhatCannotBeDoneIsAnErrorAndChangesNothing) {
    // Enters the first state, whose mark is then cleared so that the notes show only what follows.
    Step();
    notes.clear();
    // No Seek state was added, and just one state is on the stack, so both calls are refused with
    // an error.
    manager.SwitchState(Seek);
    manager.PopState();

    const std::vector<std::string> errors = log.TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[0].ends_with("Can't find the state named Seek"));
    EXPECT_TRUE(errors[1].ends_with("Can't pop states, only one in stack."));
    EXPECT_EQ(notes, "");

    manager.PushState(Menu);
    manager.PopState();
    EXPECT_EQ(notes, "-Initial +Menu -Menu +Initial ");
    // Popping enters the very state object that was covered by the push.
    EXPECT_EQ(manager.CurrentState(), &initial);
}

}  // namespace
}  // namespace keyhole::flow
