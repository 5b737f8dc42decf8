#include <set>

#include "app/types.h"
#include "characters/body/player_animator.h"
#include "characters/player/hands.h"
#include "meta/skins/shop_config.h"
#include "support/test_world.h"

namespace keyhole::characters {
namespace {

// A part that a clip misses, or a model or material that is not there, is a logged error and fails the test.
TEST(ShippedSkinsTest, EverySkinOfTheCatalogueStandsAndMoves) {
    test::TestWorld game(app::GameTypes());
    std::set<VictimSkinName> paintJobs;
    for (const auto& category : game.world.GetContent().Load<meta::ShopConfig>("settings/shop").categoriesData) {
        for (const meta::ShopItemData& item : category.itemsCollection->items) {
            SCOPED_TRACE(item.name);
            const bool isVictim = category.category == meta::ItemCategory::Victim;
            if (isVictim) paintJobs.insert(item.gameplaySkinData.skinName);
            Hands* hands = item.gameplaySkinData.hands.Instantiate();
            engine::Object* body = item.gameplaySkinData.skin.Instantiate();
            game.Step();
            EXPECT_EQ(hands->scanner != nullptr, isVictim);
            EXPECT_TRUE(body->GetComponent<PlayerAnimator>());
            EXPECT_TRUE(item.shopIcon);
            hands->GetObject().Destroy();
            body->Destroy();
        }
    }
    EXPECT_EQ(std::ssize(paintJobs), engine::kEnumCount<VictimSkinName>);
}

}  // namespace
}  // namespace keyhole::characters
