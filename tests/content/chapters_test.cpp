/*
 * Checks the shipped catalogue of levels as the game's own loader reads it: whether the keys cover
 * the price of each chapter, and whether a chapter with too many levels is refused with a message
 * that names file and line.
 */
#include <fstream>

#include "app/types.h"
#include "flow/levels/levels_settings.h"
#include "support/test_world.h"

namespace keyhole::test {
namespace {

TEST(Chapters, TheKeysOfTheEarlierLevelsPayForEach) {
    constexpr int kSides = 2;
    TestWorld test(app::GameTypes());
    int keys = 0;
    for (const auto& chapter : test.world.GetContent().Load<flow::LevelsSettings>("settings/levels").sets) {
        // The price comes off before the chapter adds its own keys, and the count starts at 0, so
        // the first chapter must be free. A chapter of 5 levels then adds 2 * 5 = 10 keys towards
        // those after it.
        keys -= chapter->keyToUnlockCount;
        EXPECT_GE(keys, 0) << chapter->title;
        keys += kSides * chapter->LevelCount();
        // Its mark for all of a level's keys could never be earned.
        EXPECT_FALSE(chapter->hasKeysOnGround) << chapter->title;
    }
}

TEST(Chapters, ASixthLevelIsAnErrorAtItsLineWhenTheCatalogueLoads) {
    TestWorld test(app::GameTypes());
    std::ifstream file(engine::FindContentDirectory() / "settings/chapters/archive.yaml");
    std::string shipped(std::istreambuf_iterator<char>(file), {});
    const auto sixthLine = std::ranges::count(shipped, '\n') + 1;
    test.world.GetContent().Put("settings/chapters/archive.yaml",
                                shipped + "  - {sceneName: archive-1, presentation: \"pictures/levels/archive#1\"}\n");
    try {
        test.world.GetContent().Load<flow::LevelsSettings>("settings/levels");
        FAIL() << "a sixth level was taken";
    } catch (const engine::ContentError& error) {
        EXPECT_EQ(error.what(),
                  fmt::format("content/settings/chapters/archive.yaml:{}: LevelsSet holds at most 5 levels, "
                              "one for each card of the lobby; this is level 6",
                              sixthLine));
    }
}

}  // namespace
}  // namespace keyhole::test
