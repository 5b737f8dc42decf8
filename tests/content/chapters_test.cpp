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
        keys -= chapter->keyToUnlockCount;
        EXPECT_GE(keys, 0) << chapter->title;
        keys += kSides * chapter->LevelCount();
        // Its mark for all of a level's keys could never be earned.
        EXPECT_FALSE(chapter->hasKeysOnGround) << chapter->title;
    }
}

}  // namespace
}  // namespace keyhole::test
