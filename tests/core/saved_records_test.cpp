/*
 * Checks how saved records survive damage, with one table row for each stored text. A row's
 * damaged text and a sound version of it are put in the preferences in turn and read through
 * DataSaver, and both must give the same record. The damaged read must also log the stated number
 * of warnings and put the original text aside under the key with ".unreadable" added. Reading back
 * as text lets one loop compare records of unrelated types.
 */
#include "core/audio/audio_controller.h"
#include "core/saving/data_saver.h"
#include "engine/platform/preferences.h"
#include "flow/keys/level_keys.h"
#include "flow/levels/levels_manager.h"
#include "flow/progress/levels_progression_storage.h"
#include "flow/progress/progress_data.h"
#include "flow/wallet/player_data_storage.h"
#include "mechanics/power_ups/power_ups_data_storage.h"
#include "meta/analytics/level_progression_data.h"
#include "meta/gifts/gift_calendar.h"
#include "meta/skins/shop_data_storage.h"
#include "meta/unwired/early_analytics.h"
#include "meta/unwired/in_game_notifications_center.h"
#include "meta/unwired/unlock_item_progression.h"
#include "support/test_world.h"
#include "ui/settings/settings_controller.h"

namespace keyhole::core {
namespace {

/// Reads what is stored under a key as the game does, and gives it back as the text that the game would save.
struct Reading {
    std::function<std::string(std::string_view key)> read;
    /// Kept in the hexadecimal form.
    bool isHidden = false;
};

template <class T>
Reading Record(bool isHidden = false) {
    // Captured by value, since the function is kept in the table long after this call has
    // returned.
    const auto read = [isHidden](std::string_view key) {
        const std::optional<T> record = isHidden ? DataSaver::GetEncrypted<T>(key) : DataSaver::Get<T>(key);
        // Tells a record that could not be read at all from one that was read with its defaults.
        return record ? engine::ToJson(engine::WriteValue(*record)) : "none";
    };
    // The flag travels with the reader, so that ReadAs stores the text in the form this reader
    // expects.
    return {read, isHidden};
}

// For plain numbers kept under a key of their own. The default is the row's, as the keys do not
// share one: some start at 0 and others at 1.
Reading Integer(int defaultValue) {
    return {
        [defaultValue](std::string_view key) { return std::to_string(DataSaver::GetIntProperty(key, defaultValue)); }};
}

// Rows are filled in this order of fields, and one that leaves out the last expects no warnings.
struct Case {
    std::string key;
    Reading reading;
    // The text as found in the store, before any hiding; ReadAs encrypts it where the reader needs
    // that.
    std::string stored;
    /// The same record as it should read: a damaged value is left out, so that it keeps its default.
    std::string sound;
    // The number of warnings that reading the stored text must log, one for each value rejected,
    // or one if the whole text is unusable.
    int faults = 0;
};

// A sound text of {} means that the record was read but kept none of its values; an empty one
// means that the text as a whole was lost. Whole numbers may be written as 321.0, but 7.5 is no
// integer, and "5" in quotes is no number. In the Victim row 1e12, "two", the state 7 and -1 are
// rejected, which makes four faults, while the names beside them stay. A bad list element takes
// its default in place and is not removed: [2,"x",3] reads as [2,0,3], so later elements keep
// their index.
const Case kCases[] = {
    // The wallet, hidden as hexadecimal.
    {"PlayerData", Record<flow::PlayerData>(true), R"({"moneyCount":321.0,"keysCount":5})",
     R"({"moneyCount":321,"keysCount":5})"},
    {"PlayerData", Record<flow::PlayerData>(true), R"({"moneyCount":1000000000000,"keysCount":5})",
     R"({"keysCount":5})", 1},
    {"PlayerData", Record<flow::PlayerData>(true), R"({"moneyCount":-4,"keysCount":"5"})", "{}", 2},
    {"PlayerData", Record<flow::PlayerData>(true), R"({"moneyCount":7.5,"keysCount":[5]})", "{}", 2},
    {"PlayerData", Record<flow::PlayerData>(true), R"({"moneyCount":3)", "", 1},
    // A side's skins: each entry, and each value of it, on its own.
    {"Victim", Record<meta::ShopStateData>(),
     R"({"selectedItemName":"Red","itemsUnlockData":[{"name":"Black","unlockItemState":2,"adsWatchedCount":1e12},)"
     R"({"name":"Red","unlockItemState":2,"adsWatchedCount":"two"},{"name":"Blue","unlockItemState":7,"adsWatchedCount":1},)"
     R"({"name":"Cyan","unlockItemState":1.0,"adsWatchedCount":-1}]})",
     R"({"selectedItemName":"Red","itemsUnlockData":[{"name":"Black","unlockItemState":2},)"
     R"({"name":"Red","unlockItemState":2},{"name":"Blue","adsWatchedCount":1},{"name":"Cyan","unlockItemState":1}]})",
     4},
    {"Hunter", Record<meta::ShopStateData>(),
     R"({"selectedItemName":7,"itemsUnlockedInfo":[{"unlockItemState":"2"},{"unlockItemState":2}],)"
     R"("itemsUnlockData":[null,{"name":"Red","unlockItemState":2},5]})",
     R"({"itemsUnlockedInfo":[{},{"unlockItemState":2}],"itemsUnlockData":[{},{"name":"Red","unlockItemState":2},{}]})",
     4},
    {"Hunter", Record<meta::ShopStateData>(), "[1]", "", 1},
    // Chapter progress: a level's key flags stand alone, and so do the levels.
    {"UnlockedChapters", Record<flow::GameProgressionData>(),
     R"({"currentChapterIndex":"1","Chapters":[{"currentLevelIndex":2.0,"levelSaveData":[)"
     R"({"state":2,"keysPicked":[true,"two",false,1]},{"state":9,"keysPicked":[false,true,false,false]}]}]})",
     R"({"Chapters":[{"currentLevelIndex":2,"levelSaveData":[)"
     R"({"state":2,"keysPicked":[true,false,false,false]},{"keysPicked":[false,true,false,false]}]}]})",
     4},
    {"UnlockedChapters", Record<flow::GameProgressionData>(), R"({"currentChapterIndex":-1,"Chapters":{"x":1}})", "{}",
     2},
    {"LevelsProgressionData", Record<flow::LevelsProgressionData>(),
     R"({"hunterCompletedLevels":3.0,"victimCompletedLevels":-1})", R"({"hunterCompletedLevels":3})", 1},
    {"LevelsLoopKey", Record<IndicesList>(), R"({"_indices":[2,"x",3]})", R"({"_indices":[2,0,3]})", 1},
    {"RandomSetDataKey", Record<flow::RandomSetsData>(),
     R"({"CurrentSetIndex":"a","CurrentLevelIndex":4,"AvailableSets":{"_indices":true}})", R"({"CurrentLevelIndex":4})",
     2},
    // One of each power-up, a damaged count keeping a new player's one.
    {"PowerUpsSaveKey", Record<mechanics::PowerUpSaveDataContainer>(),
     R"({"saveData":[{"type":0,"count":2},{"type":6,"count":3},{"type":2,"count":"x"},"y",{"type":4,"count":-5}]})",
     R"({"saveData":[{"type":0,"count":2},{"count":3},{"type":2},{},{"type":4}]})", 4},
    {"DailyRewardsSaveState", Record<meta::DailyRewardsSaveState>(),
     R"({"additionalDays":-2,"lastActiveDate":5,"currentWeek":3.0,"todayClaimIndex":7,"availableToClaim":[1,"x",2]})",
     R"({"currentWeek":3,"availableToClaim":[1,0,2]})", 4},
    {"DailyRewardsSaveState", Record<meta::DailyRewardsSaveState>(), R"({"currentWeek":100001})", "{}", 1},
    {"StartLevelProgressionData", Record<meta::StartLevelProgressionData>(),
     R"({"LevelNumber":"3","LevelName":"a","LevelRandom":1,"LevelLoop":2.0})", R"({"LevelName":"a","LevelLoop":2})", 2},
    {"FinishLevelProgressionData", Record<meta::FinishLevelProgressionData>(),
     R"({"LevelNumber":3,"LevelResult":null,"Time":4e9,"Progress":{}})", R"({"LevelNumber":3})", 2},
    {"SettingsData", Record<ui::SettingsData>(), R"({"soundOn":"false","vibrationOn":0,"sensitivity":1.5})", "{}", 3},
    {"SettingsData", Record<ui::SettingsData>(), R"({"soundOn":false,"sensitivity":-0.1})", R"({"soundOn":false})", 1},
    // Saved integers.
    {"TotalGamesCountKey", Integer(0), "7.0", "7"},
    {"TotalLevelsFinishedKey", Integer(1), "2.5", "", 1},
    {"Continue_3", Integer(0), "99999999999", "", 1},
    {"tutorial_hider", Integer(0), "true", "", 1},
    {"IsUnlockNewChapterTutorialCompletedKey", Integer(0), "1.0", "1"},
    {"LevelKey", Integer(1), "-", "", 1},
    // Records that no game code reads today.
    {"Level5_KeysCount", Record<flow::PickedKeys>(), R"({"values":[true,3]})", R"({"values":[true,false]})", 1},
    {"UpdateGameRewardSaveData", Record<meta::UpdateGameRewardSaveData>(),
     R"({"rewardRequested":"yes","hasReward":true})", R"({"hasReward":true})", 1},
    {"AttemptsData", Record<meta::AttemptsInfo>(), R"({"Attempts":2.0,"Goals":"x","CompleteTime":"y"})",
     R"({"Attempts":2})", 2},
    {"Victim_ProgressData", Record<meta::UnlockItemProgressionData>(true), R"({"ItemsUnlocked":1,"Step":[]})",
     R"({"ItemsUnlocked":1})", 1},
    {"Info", Record<AudioController::Info>(), R"({"SoundOn":0,"MusicOn":false})", R"({"MusicOn":false})", 1},
};

class SavedRecords : public testing::Test, protected test::TestWorld {
protected:
    // Overwrites the key and reads it back through the row's own reader. Empty text is stored as
    // it is, without encryption.
    std::string ReadAs(const Case& row, const std::string& text) {
        store.Set(row.key, row.reading.isHidden && !text.empty() ? DataSaver::Encrypt(text) : text);
        return row.reading.read(row.key);
    }

    // The same preferences that DataSaver works on, which lets the test plant a text and look at
    // the copy put aside.
    engine::Preferences& store = world.Use<engine::Preferences>();
};

// Taking the second PlayerData row: a money count of 1000000000000 is rejected with one warning,
// the five keys are kept, and the result equals that of reading the keys alone.
TEST_F(SavedRecords, EachDamagedValueTakesItsDefaultAloneAndTheRestIsKept) {
    for (const Case& row : kCases) {
        SCOPED_TRACE(row.key + " " + row.stored);
        // Made anew for each row, so that warnings from earlier rows are not counted.
        const test::LogCapture thisRead;
        // The sound text is read first and must log nothing. Its result is the expected one, and
        // any warning counted further down therefore comes from the damaged text.
        const std::string expected = ReadAs(row, row.sound);
        EXPECT_TRUE(thisRead.Warnings().empty()) << testing::PrintToString(thisRead.Warnings());

        EXPECT_EQ(ReadAs(row, row.stored), expected);
        EXPECT_EQ(std::ssize(thisRead.Warnings()), row.faults) << testing::PrintToString(thisRead.Warnings());
        const std::string aside = store.Get(row.key + ".unreadable");
        // The copy is compared with the raw stored text, so a hidden record is put aside still
        // encrypted. A row without faults must leave no copy.
        EXPECT_EQ(aside, row.faults > 0 ? store.Get(row.key) : "");

        // Once the owner has saved it mended, the damaged text is still there.
        ReadAs(row, row.sound);
        EXPECT_EQ(store.Get(row.key + ".unreadable"), aside);
        // Several rows share a key, five of them PlayerData, so a copy left behind would be taken
        // for the next row's.
        store.EraseAll();
    }
}

}  // namespace
}  // namespace keyhole::core
