/*
 * Checks what is saved of a player's progress and how it is read back: opened levels and chapters,
 * picked keys and counted victories. Each holder is started anew from the store of a world with a
 * small catalogue, so a second start shows what was really saved. Several tests compare the saved
 * JSON word for word, which makes its format part of what is kept; others feed in damaged or
 * partial records.
 */
#include "flow/catalogue_world.h"
#include "flow/keys/level_keys.h"
#include "flow/levels/levels_manager.h"
#include "flow/progress/chapters_levels_data_holder.h"
#include "flow/progress/levels_progression_storage.h"
#include "mechanics/pickups/consumable.h"

namespace keyhole::flow {
namespace {

using meta::ItemCategory;

class Progress : public CatalogueWorld {
protected:
    ChaptersLevelsDataHolder Restart() { return Started<ChaptersLevelsDataHolder>(); }
};

TEST_F(Progress, AVictoryOpensTheNextLevelAndIsSavedAtOnce) {
    ChaptersLevelsDataHolder progress = Restart();
    // Starting alone writes nothing; the record appears with the first change.
    EXPECT_FALSE(store.Has("UnlockedChapters"));
    EXPECT_TRUE(progress.IsLevelUnlocked(0));
    EXPECT_FALSE(progress.IsLevelUnlocked(1));

    progress.SaveCompletedLevel();
    // Completing the same level again must not open a third entry; the record below has just two
    // levels.
    progress.SaveCompletedLevel();
    progress.PickKey(KeyRewardPlacement::Hunter);

    // State 2 is a completed level and 1 an open one. Levels still closed have no entry, and the
    // hunter's key takes the second of the four slots.
    EXPECT_EQ(store.Get("UnlockedChapters"),
              R"({"currentChapterIndex":0,"Chapters":[{"currentLevelIndex":0,"levelSaveData":[)"
              R"({"state":2,"keysPicked":[false,true,false,false]},)"
              R"({"state":1,"keysPicked":[false,false,false,false]}]}]})");
    EXPECT_TRUE(Restart().IsLevelUnlocked(1));
}

TEST_F(Progress, OnlyAReplayMovesOnAndNeverPastTheChapter) {
    ChaptersLevelsDataHolder progress = Restart();
    progress.SaveCompletedLevel();
    // Without a replay the current level stays, although the next one is open.
    progress.NextLevel(false);
    EXPECT_EQ(progress.CurrentLevelNumber(), 1);
    progress.NextLevel(true);
    EXPECT_EQ(Restart().CurrentLevelNumber(), 2);
    // Only the first of the chapter's two levels is completed so far.
    EXPECT_FALSE(progress.CanUnlockSecondChapter());

    progress.SaveCompletedLevel();
    progress.NextLevel(true);
    // Chapter One has two levels, so moving on from the second stays there and adds no entry.
    EXPECT_EQ(progress.CurrentLevelNumber(), 2);
    EXPECT_EQ(progress.CurrentChapter().levelSaveData.size(), 2u);
    // No key has been picked, so completing the chapter is enough for this answer, whatever number
    // of keys the chapter asks for.
    EXPECT_TRUE(progress.CanUnlockSecondChapter());

    progress.UnlockChapter();
    EXPECT_FALSE(progress.CanUnlockSecondChapter());
    EXPECT_TRUE(Restart().IsLevelUnlocked(1, 0));
}

TEST_F(Progress, ALockedChapterNeverBecomesTheCurrentOne) {
    ChaptersLevelsDataHolder progress = Restart();
    // Both calls name chapters that aren't open, and both are ignored. Saving explicitly makes
    // sure there is a record to look at.
    progress.SetCurrentChapter(2);
    progress.UpdateCurrentLevelsPosition(1, 0);
    progress.Save();

    EXPECT_TRUE(store.Get("UnlockedChapters").starts_with(R"({"currentChapterIndex":0,)"));
    EXPECT_FALSE(progress.IsChapterCompleted(2));
}

TEST_F(Progress, ARecordOutOfRangeKeepsWhatIsValid) {
    // An index outside the range moves to the nearest valid one: -1 becomes 0, and chapter 4 of
    // five saved ones becomes 2, the last in the catalogue. Level index 9 becomes the second and
    // last level of chapter One, and its single saved key is filled up to four slots.
    const struct {
        std::string saved;
        int chapter, levelNumber;
        std::vector<bool> keys;
    } cases[] = {
        {R"({"currentChapterIndex":3,"Chapters":[]})", 0, 1, {false, false, false, false}},
        {R"({"currentChapterIndex":-1,"Chapters":[{"currentLevelIndex":4,"levelSaveData":[]}]})",
         0,
         1,
         {false, false, false, false}},
        {R"({"currentChapterIndex":9,"Chapters":[{"currentLevelIndex":9,"levelSaveData":[{"state":2},{"state":2,"keysPicked":[true]},{"state":1}]}]})",
         0,
         2,
         {true, false, false, false}},
        {R"({"currentChapterIndex":4,"Chapters":[{},{},{},{},{}]})", 2, 1, {false, false, false, false}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.saved);
        store.Set("UnlockedChapters", each.saved);
        const ChaptersLevelsDataHolder progress = Restart();
        EXPECT_EQ(progress.CurrentChapterIndex(), each.chapter);
        EXPECT_EQ(progress.CurrentLevelNumber(), each.levelNumber);
        EXPECT_EQ(progress.CurrentLevelKeysPicked(), each.keys);
    }
}

TEST_F(Progress, UnlockingEverythingLeavesOutLoopedChapters) {
    // Done on a temporary holder, so the checks below see just what it saved.
    Restart().UnlockAll();

    EXPECT_TRUE(Restart().IsLevelUnlocked(1, 2));
    EXPECT_FALSE(Restart().IsChapterUnlocked(2));
}

TEST_F(Progress, VictoriesStartFromTheKeysOfTheLeadingCompletedLevels) {
    // Counting stops at the first level that isn't completed, here the first of the second
    // chapter, so the completed one after it adds nothing. The two leading levels hold two victim
    // keys, in slot 0, and one hunter key, in slot 1; the new victory makes the victim's 2 into 3.
    store.Set("UnlockedChapters", R"({"Chapters":[
        {"levelSaveData":[{"state":2,"keysPicked":[true,true]},{"state":2,"keysPicked":[true,false]}]},
        {"levelSaveData":[{"state":1,"keysPicked":[true,true]},{"state":2,"keysPicked":[true,true]}]}]})");
    ChaptersLevelsDataHolder progress = Restart();
    // Registered before the storage is started, which takes its first counts from it.
    world.Services().Instance(&progress);

    Started<LevelsProgressionStorage>().TryCompleteLevel(ItemCategory::Victim);

    EXPECT_EQ(store.Get("LevelsProgressionData"), R"({"hunterCompletedLevels":1,"victimCompletedLevels":3})");
    // The saved count is used now; counting the keys again would give 2.
    EXPECT_EQ(Started<LevelsProgressionStorage>().GetLevelsCompletedCount(ItemCategory::Victim), 3);
}

TEST_F(Progress, AKeyFromTheGroundIsGoneAtTheNextVisit) {
    ChaptersLevelsDataHolder progress = Restart();
    mechanics::ConsumablesEventsChannel channel;
    LevelsManager levels;
    // Set by hand on a manager that is never initialized; the number becomes part of the key under
    // which picked keys are saved.
    levels.Level = 7;
    world.Services().Instance(&progress);
    world.Services().Instance(&channel);
    world.Services().Instance(&levels);
    LevelKeys keys;
    world.Services().Inject(keys);
    keys.Initialize();

    // A key without an index didn't come from a place in the level, and coins aren't keys, so
    // neither is saved.
    channel.Picked.Raise({.Type = mechanics::ConsumableType::Key, .Count = 1});
    channel.Picked.Raise({.Type = mechanics::ConsumableType::Coins, .Count = 1, .Index = 0});
    EXPECT_FALSE(store.Has("Level7_KeysCount"));
    channel.Picked.Raise({.Type = mechanics::ConsumableType::Key, .Count = 1, .Index = 1});
    EXPECT_EQ(store.Get("Level7_KeysCount"), R"({"values":[false,true]})");
    // Keys from the ground come after the two reward slots, so index 1 lands in slot 2 + 1 = 3.
    EXPECT_EQ(progress.CurrentLevelKeysPicked(), (std::vector{false, false, false, true}));

    Load("- {name: Keys, children: [{name: First, active: false, KeyItem: {}}, {name: Second, KeyItem: {}}]}");
    log.TakeErrors();  // The pick-ups miss the wallet, which they do not need here.
    // Children are matched with the saved keys by their order. First wasn't picked and is switched
    // on although it was loaded inactive; Second was picked and goes off.
    keys.UpdateLevelKeys(Get("Keys").GetTransform());
    EXPECT_TRUE(Get("First").IsActive());
    EXPECT_FALSE(Get("Second").IsActive());
}

}  // namespace
}  // namespace keyhole::flow
