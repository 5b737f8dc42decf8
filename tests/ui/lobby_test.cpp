/*
 * Opens the lobby as a player sees it and tests its cards, its locked chapters and the celebration
 * of a new chapter. The fixture loads the screen, then initializes the menu and shows it, in that
 * order, before a test begins. Tests load a model into the menu or a card, touch the screen, wait
 * for the motion to settle and compare what is shown. The scrolling tests share one check of which
 * card rests in the middle.
 */
#include "flow/levels/levels_settings.h"
#include "ui/lobby/items_scroll_view.h"
#include "ui/lobby/level_presentation_view.h"
#include "ui/lobby/menu_panel.h"
#include "ui/screen_world.h"

namespace keyhole::ui {
namespace {

const Vec2 kMiddle{960, 540};

struct Lobby : testing::Test, test::ScreenWorld {
    Lobby() {
        LoadCanvas("[screens/lobby]");
        menu = &Get<MenuPanel>("Lobby");
        menu->Initialize();
        menu->Show();
    }

    void OpenChapter(int available, int current) {
        LoadMenuModel model{.CurrentLevelIndex = current};
        // The lobby has a card for every level that a chapter may hold.
        for (int i = 0; i < flow::LevelsSet::kMostLevels; ++i)
            model.Levels.push_back({.Index = i, .IsAvailable = i < available});
        menu->Load(model);
        Step();
    }
    void DragAndRest(float distance) {
        Drag(kMiddle, kMiddle + Vec2(distance, 0), 20);
        // The finger rests before it lifts, so the list has no speed left and only settles on the
        // nearest card. A fling lifts without this pause.
        Wait(0.3f);
        Lift(kMiddle + Vec2(distance, 0));
        Wait(1);
    }
    ScrollItem& Card(int index) { return *menu->levelsScrollView->Items.at(index); }
    void ExpectCentred(int index) {
        EXPECT_EQ(menu->GetLevelIndex(), index);
        // Taken from the current width, since a test widens the screen to 2520, where the middle
        // is 1260 and no longer 960.
        EXPECT_NEAR(Card(index).GetTransform().Position().x, engine::ScreenSize().x / 2, 1);
        // The same sibling index is expected whichever card is centred, so scrolling has to
        // reorder the cards.
        EXPECT_EQ(Card(index).GetTransform().SiblingIndex(), 4);
    }

    MenuPanel* menu;
};

TEST_F(Lobby, EveryAvailableCardCanBeDraggedToTheMiddleWithOneTickEach) {
    for (int available = 1; available <= flow::LevelsSet::kMostLevels; ++available) {
        OpenChapter(available, 0);
        ExpectCentred(0);
        // Reset after the chapter has opened, so that only the drags count: three available cards
        // take two drags and give two pulses.
        pulses = 0;
        for (int card = 1; card < available; ++card) {
            DragAndRest(-450);
            ExpectCentred(card);
        }
        EXPECT_EQ(pulses, available - 1);
    }
}

TEST_F(Lobby, AFlingComesToRestOnACardAlsoAfterAResize) {
    OpenChapter(5, 4);
    // The resize comes after the cards were laid out, so their resting places have to follow the
    // new width.
    engine::GetInput().SetScreenSize({2520, 1080});

    // 1300 pixels in five frames are 260 a frame, and the finger lifts at full speed. From card 4
    // the list must run to card 0 and stop there, with more cards only to the right.
    Drag(kMiddle, kMiddle + Vec2(1300, 0), 5);
    Lift(kMiddle + Vec2(1300, 0));
    Wait(2);

    ExpectCentred(0);
    EXPECT_TRUE(IsShown("MoreRight") && !IsShown("MoreLeft"));
}

TEST_F(Lobby, TheAllKeysMarkNeedsEveryKeyThatTheLevelOffers) {
    // Two keys complete a plain level, a level with an additional goal and ground keys needs
    // three, and one with ground keys alone needs four. The goal takes precedence: with both set
    // there is one extra icon, with ground keys alone there are two.
    const struct {
        bool goal;
        bool ground;
        std::vector<bool> keys;
        bool marked;
        int extraIcons;
    } cases[] = {
        {false, false, {1, 0, 0, 0}, false, 0}, {false, false, {1, 1, 0, 0}, true, 0},
        {true, false, {1, 1, 0, 0}, false, 1},  {true, true, {1, 1, 1, 0}, true, 1},
        {false, true, {1, 1, 1, 0}, false, 2},  {false, true, {1, 1, 1, 1}, true, 2},
    };
    auto& card = *Card(0).GetComponent<LevelPresentationView>();
    for (const auto& each : cases) {
        card.Load({.HasAdditionalGoal = each.goal, .HasKeysOnGround = each.ground, .KeysUnlocked = each.keys});
        EXPECT_EQ(card.tasksCompletedObject->IsActive(), each.marked);
        EXPECT_EQ(card.additionalGoalTasks[0]->IsActive() + card.additionalGoalTasks[1]->IsActive(), each.extraIcons);
    }
}

TEST_F(Lobby, ALockedChapterShowsOneWayOn) {
    using enum LockedChapterState;
    const std::pair<LockedChapterState, std::string_view> cases[] = {
        {CanUnlock, "UnlockChapter"},
        {UnlockPreviousChapter, "FinishPrevious"},
        {CompleteLevelsInPreviousChapter, "FinishPrevious"},
        {NoKeyToUnlock, "NotEnoughKeys"}};
    // The same menu goes through all states, so each load must also hide what the one before it
    // showed. "Hide" is in no row and has to stay hidden throughout.
    for (const auto& [state, shown] : cases) {
        menu->Load(LoadLockedChapterModel{.State = state});
        for (const char* name : {"UnlockChapter", "NotEnoughKeys", "FinishPrevious", "Hide"}) {
            EXPECT_EQ(IsShown(name), name == shown) << name;
        }
    }

    // Relies on the loop having ended with the state that shows this button.
    Tap("NotEnoughKeys");
    EXPECT_TRUE(IsShown("NoKeysFeedback"));
    Wait(2.2f);
    EXPECT_FALSE(IsShown("NoKeysFeedback"));
}

TEST_F(Lobby, TheChapterCelebrationClosesOnlyOnceItHasPlayed) {
    // The reference turns empty once the panel is destroyed, which is how the test sees it close.
    // The first tap comes too early and must leave it open.
    const Ref<engine::Object> panel = Template<>("screens/chapter-unlocked").Instantiate(&Get("Canvas").GetTransform());

    Tap(kMiddle);
    EXPECT_TRUE(panel);
    Wait(1.3f);
    Tap(kMiddle);
    EXPECT_FALSE(panel);
}

}  // namespace
}  // namespace keyhole::ui
