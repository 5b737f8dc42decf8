/*
 * Checks who owns which skin, using a small catalogue with six Victim skins and one for the
 * Hunter. Start builds the shop storage anew over the same preferences, so a second call acts as a
 * restart and shows what was really saved. Old, damaged and outdated records are written into the
 * store directly, then read back through the storage. The progression storage is tested apart,
 * from the catalogue and a number of victories.
 */
#include "core/saving/data_saver.h"
#include "engine/platform/preferences.h"
#include "meta/progression/unlock_item_view.h"
#include "meta/progression/unlock_items_progression_storage.h"
#include "meta/skins/shop_data_storage.h"
#include "support/test_world.h"

namespace keyhole::test {
namespace {

using meta::ItemCategory;

constexpr ItemCategory kVictim = ItemCategory::Victim;

class SkinOwnershipTest : public testing::Test {
protected:
    SkinOwnershipTest() {
        // A and D carry no condition and so are owned from the start. B, E and F cost coins, and
        // are also the skins that victories unlock, in this order.
        test.world.GetContent().Put("catalogue.yaml", R"(
_coins: &coins {unlockShopItemCondition: Currency, unlockPrice: 100}
categoriesData:
  - {category: Hunter, itemsCollection: {items: [{name: Boiler}]}}
  - category: Victim
    itemsCollection:
      items:
        - {name: A}
        - {name: B, <<: *coins, unlockByProgression: true}
        - {name: C, unlockShopItemCondition: Ads, unlockPrice: 3}
        - {name: D}
        - {name: E, <<: *coins, unlockByProgression: true}
        - {name: F, <<: *coins, unlockByProgression: true})");
        test.world.Services().Instance(&test.world.GetContent().Load<meta::ShopConfig>("catalogue"));
        test.world.Services().Inject(progression);
    }

    /// Starts the game with what is in the store.
    void Start() {
        // The old storage is destroyed and its replacement gets its services before Initialize
        // reads the record.
        test.world.Services().Inject(storage.emplace());
        storage->Initialize();
    }
    /// The owned skins, then the selected one.
    std::string Owned() const {
        std::string owned;
        // Asks in catalogue order, so the text does not depend on the order of the saved entries.
        // "AD:A" means that A and D are owned and A is selected.
        for (const char* name : {"A", "B", "C", "D", "E", "F"}) owned += storage->IsItemPurchased(name) ? name : "";
        return owned + ":" + storage->GetSelectedName(kVictim);
    }

    TestWorld test;
    engine::Preferences& store = test.world.Use<engine::Preferences>();
    std::optional<meta::ShopDataStorage> storage;
    meta::UnlockItemsProgressionStorage progression;
};

TEST_F(SkinOwnershipTest, TheFirstStartSavesBothRecordsAndChangesSurviveARestart) {
    Start();
    EXPECT_EQ(Owned(), "AD:A");
    // One record for each category, under its name. State 2 is what an owned skin is saved with.
    EXPECT_EQ(store.Get("Hunter"), R"({"selectedItemName":"Boiler","itemsUnlockedInfo":[],)"
                                   R"("itemsUnlockData":[{"name":"Boiler","unlockItemState":2,"adsWatchedCount":0}]})");
    storage->PurchaseItem("E");
    storage->SaveSelectedItemIndex(kVictim, "E");
    storage->AddAdsWatchedCount("C", 2);
    Start();
    EXPECT_EQ(Owned(), "ADE:E");
    EXPECT_EQ(storage->GetAdsWatchedCount("C"), 2);
    storage->UnlockAll();
    Start();
    EXPECT_EQ(Owned(), "ABCDEF:E");
}

TEST_F(SkinOwnershipTest, ASavedRecordIsBroughtInStepWithTheCatalogue) {
    // Free skins turn up in each result whatever the record says, and a selection that is gone
    // falls back on A. Where B and C are named twice, their first entries count, so B is owned and
    // C is not. In the damaged record 2.0 reads as 2, while 7 and "two" leave F and C locked. In
    // the older form the first and third places mean A and C, and the seventh has no skin to go
    // to.
    const std::pair<const char*, const char*> cases[] = {
        // Reordered, with a skin that has gone and was selected.
        {R"({"selectedItemName":"Gone","itemsUnlockData":[{"name":"F","unlockItemState":2},
             {"name":"Gone","unlockItemState":2},{"name":"B","unlockItemState":0}]})",
         "ADF:A"},
        // Named twice.
        {R"({"selectedItemName":"B","itemsUnlockData":[{"name":"B","unlockItemState":2},{"name":"B"},
             {"name":"C"},{"name":"C","unlockItemState":2}]})",
         "ABD:B"},
        // A skin that has become free.
        {R"({"itemsUnlockData":[{"name":"D","unlockItemState":0}]})", "AD:A"},
        // Damaged values cost no more than themselves.
        {R"({"selectedItemName":"E","itemsUnlockData":[{"name":"B","unlockItemState":2,"adsWatchedCount":1e12},
             {"name":"E","unlockItemState":2.0},{"name":"F","unlockItemState":7},{"name":"C","unlockItemState":"two"}]})",
         "ABDE:E"},
        // The older form, by position and longer than the catalogue.
        {R"({"selectedItemName":"C","itemsUnlockedInfo":[{"unlockItemState":2},{},{"unlockItemState":2},{},{},{},
             {"unlockItemState":2}]})",
         "ACD:C"},
    };
    for (const auto& [record, owned] : cases) {
        store.Set("Victim", record);
        // The first start repairs the record and the second reads the repaired one. Both must give
        // the same result.
        for (int start = 0; start < 2; ++start) {
            Start();
            EXPECT_EQ(Owned(), owned) << record;
        }
        const auto saved = core::DataSaver::Get<meta::ShopStateData>("Victim").value();
        EXPECT_TRUE(saved.itemsUnlockedInfo.empty());
        EXPECT_EQ(saved.itemsUnlockData.size(), 6U);
        // The index follows the catalogue, even where the record listed F first.
        EXPECT_EQ(storage->GetIdByName("F"), 5);
    }
}

TEST_F(SkinOwnershipTest, TheSampleOfTheOlderFormMigratesOnce) {
    meta::ShopDataStorage::CreateTestData();
    Start();
    EXPECT_EQ(Owned(), "ABDE:A");
    // If the older form were read again at the next start, this purchase would be lost.
    storage->PurchaseItem("C");
    Start();
    EXPECT_EQ(Owned(), "ABCDE:A");
}

TEST_F(SkinOwnershipTest, AnUnknownNameIsLoggedAndChangesNothing) {
    Start();
    const std::string before = store.Get("Victim");
    storage->PurchaseItem("Z");
    storage->AddAdsWatchedCount("Z", 1);
    storage->SaveSelectedItemIndex(kVictim, "Z");
    // Boiler exists, but in the Hunter's category, so for a Victim it is as unknown as Z.
    storage->SaveSelectedItemIndex(kVictim, "Boiler");
    EXPECT_EQ(storage->GetShopItemData(kVictim, storage->GetIdByName("Z")), nullptr);
    EXPECT_EQ(test.log.TakeErrors().size(), 5U);
    EXPECT_EQ(store.Get("Victim"), before);
}

TEST_F(SkinOwnershipTest, VictoriesFillTheBarOfOneProgressionSkinAfterAnother) {
    // B takes 3 victories and E another 5, which makes 8.
    EXPECT_EQ(progression.GetUnlockLevel(kVictim, "E"), 8);
    // The Hunter's one skin is not unlocked by progression, so there is nothing to offer.
    EXPECT_FALSE(progression.HasItemToUnlock(ItemCategory::Hunter, 0, true));

    // With justPassed the last victory is shown being added: after 2 victories the bar for B runs
    // from 1/3 to 2/3. At 3 the flag decides the skin, B just filled or E at 0/5. At 4, one
    // victory counts for E, from 0 to 20 percent. F is full at 13, after which nothing is left.
    const std::tuple<int, bool, const char*> cases[] = {
        {0, false, "1 0% 0% 0/3"}, {1, true, "1 0% 33% 1/3"}, {2, true, "1 33% 66% 2/3"},  {3, true, "1 66% 100% 3/3"},
        {3, false, "4 0% 0% 0/5"}, {4, true, "4 0% 20% 1/5"}, {5, false, "4 40% 40% 2/5"}, {13, true, "5 80% 100% 5/5"},
        {13, false, "nothing"},    {14, true, "nothing"},
    };
    for (const auto& [victories, justPassed, expected] : cases) {
        const auto item = progression.GetItemToUnlockData(kVictim, victories, justPassed);
        // The view's own format, which cuts fractions off: 2/3 gives 66%, not 67%.
        const auto percent = meta::UnlockItemView::FormatPercentValue;
        EXPECT_EQ(item ? fmt::format("{} {} {} {}/{}", item->Id, percent(item->Progression.min),
                                     percent(item->Progression.max), item->Victories, item->VictoriesNeeded)
                       : "nothing",
                  expected);
    }
}

}  // namespace
}  // namespace keyhole::test
