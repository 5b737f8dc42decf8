/*
 * Checks how levels are numbered, found again from a saved number, chosen at random and loaded as
 * scenes. The catalogue has three chapters of 2, 3 and 1 levels, the last one looped. A restart is
 * played by a new manager that reads the same store, so whatever it knows must have been saved.
 */
#include <set>

#include "engine/scene/scene.h"
#include "flow/catalogue_world.h"
#include "flow/levels/levels_manager.h"
#include "flow/levels/scenes_loader.h"

namespace keyhole::flow {
namespace {

class Levels : public CatalogueWorld {
protected:
    // Adds another manager beside the earlier ones; they have only the services and the store in
    // common.
    LevelsManager& Restart() {
        auto& levels = engine::Object::Create("Levels").AddComponent<LevelsManager>();
        world.Services().Inject(levels);
        levels.Initialize();
        return levels;
    }

    static std::pair<int, int> PlaceOf(const LevelsManager& levels) { return {levels.SetIndex(), levels.LevelIndex()}; }
};

TEST_F(Levels, NumbersCountFiveToAChapterAndCountersOutliveARestart) {
    LevelsManager& levels = Restart();
    // All of 2 + 3 + 1 levels count here, while the unique ones leave out the looped chapter.
    EXPECT_EQ(levels.TotalLevels, 6);
    EXPECT_EQ(levels.UniqueLevelsCount, 5);

    levels.SetLevel(1, 2);
    levels.UpdateLoadLevelName(1, 2);
    levels.IncrementContinueCount();
    levels.IncrementContinueCount();
    levels.IncrementTotalGamesPlayed();
    levels.IncrementTotalLevelsFinished();

    // Set 1, level 2, both from zero, is 1 * 5 + 2 + 1 = 8, although the first chapter has just
    // two levels. The counter of continues carries this number in its key.
    EXPECT_EQ(levels.Level, 8);
    EXPECT_EQ(levels.CurrentSet().title, "Two");
    EXPECT_EQ(levels.LoadLevelSceneName, "b3");
    EXPECT_EQ(store.Get("Continue_8"), "2");
    // Setting a level changes the manager but doesn't save the number.
    EXPECT_FALSE(store.Has("LevelKey"));
    EXPECT_EQ(Restart().TotalGamesPlayed, 1);
    EXPECT_EQ(Restart().TotalLevelsFinished, 2);
}

TEST_F(Levels, ASavedNumberIsFoundInTheCatalogueAndLoopsBeyondIt) {
    // A saved number counts the real levels from 1, without the five to a chapter. 10 is past the
    // 6 levels, so it wraps: (10 - 1) % 6 = 3, the fourth level, which is the second of chapter
    // Two. 0 is taken as the first level.
    const std::pair<int, std::pair<int, int>> cases[] = {
        {0, {0, 0}}, {2, {0, 1}}, {3, {1, 0}}, {6, {2, 0}}, {10, {1, 1}}};
    for (const auto& [number, place] : cases) {
        store.Set("LevelKey", std::to_string(number));
        EXPECT_EQ(PlaceOf(Restart()), place) << number;
    }
}

TEST_F(Levels, RandomLevelsRepeatOnlyOnceAllHaveCome) {
    catalogue.LevelsEndSelection = LevelsEndSelection::RandomNotRepeatLevel;
    // Beyond the 6 levels, so the place is picked by the selection set above.
    store.Set("LevelKey", "40");

    std::set<std::pair<int, int>> seen;
    for (int start = 0; start < 6; ++start) seen.insert(PlaceOf(Restart()));

    EXPECT_EQ(seen.size(), 6u);
    // The levels already given are saved, which is how a new manager knows to avoid them.
    EXPECT_EQ(store.Get("LevelsLoopKey"), R"({"_indices":[0,1,2,3,4,5]})");
}

TEST_F(Levels, AMissingSceneIsAnErrorThatLeavesTheLoaderUsable) {
    world.GetContent().Put("levels/room.yaml", "objects: [{name: Room}]");
    ScenesLoader loader;
    std::string calls;

    // Nothing is loaded yet, so the callback isn't called at all.
    loader.UnloadCurrentScene([&] { calls += "never "; });
    loader.LoadScene(
        "nowhere", [&] { calls += "never "; }, [&] { calls += "failed "; });
    Step(3);
    // A failed load logs one error and calls just the failure callback. The loader must not stay
    // busy, or the next load would be turned down.
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    loader.LoadScene("room", [&] { calls += "loaded "; });
    Step(3);
    loader.UnloadCurrentScene([&] { calls += "unloaded"; });
    Step(3);

    EXPECT_EQ(calls, "failed loaded unloaded");
    EXPECT_FALSE(world.GetScenes().Find("room"));
}

}  // namespace
}  // namespace keyhole::flow
