/*
 * Plays one round from the menu to a report. PlayRound writes a save that opens the wanted level,
 * taps its way in, then steps the game while it stays in a playing state and the time limit holds.
 * The save has to be written before EnterRound starts driving the game.
 */
#include "drive/autoplay/rounds.h"

#include "core/saving/data_saver.h"
#include "flow/progress/chapters_levels_data_holder.h"

namespace keyhole::drive {

namespace {

constexpr float kLongestRound = 90;

bool IsAnyOf(std::string_view state, std::initializer_list<std::string_view> names) {
    return std::ranges::count(names, state) > 0;
}

void EnterRound(Driver& driver, characters::UnitRole role) {
    driver.Until("Menu", 10);
    driver.Tap(role == characters::UnitRole::Hunter ? "Seek" : "Hide");
    driver.Until("StartGamePowerUpsSelection|StartHideGameplay|StartSeekGameplay", 10);
    if (CurrentStateName() == "StartGamePowerUpsSelection") driver.Tap("Skip");
    driver.Until("StartHideGameplay|StartSeekGameplay", 10);
}

}  // namespace

void SaveProgressUpTo(int level) {
    flow::GameProgressionData progress;
    // For level 7 the index is 6 / 5 = 1, so there are two chapters: the first with all five
    // levels completed, the second with level index 6 % 5 = 1 and two entries, the last of which
    // is then set to Unlocked.
    progress.currentChapterIndex = (level - 1) / kLevelsInChapter;
    progress.Chapters.resize(progress.currentChapterIndex + 1);
    for (flow::ChapterSaveData& chapter : progress.Chapters) {
        chapter.currentLevelIndex =
            &chapter == &progress.Chapters.back() ? (level - 1) % kLevelsInChapter : kLevelsInChapter - 1;
        chapter.levelSaveData.assign(chapter.currentLevelIndex + 1, {.state = flow::LevelState::Completed});
    }
    progress.Chapters.back().levelSaveData.back().state = flow::LevelState::Unlocked;
    core::DataSaver::Save(flow::ChaptersLevelsDataHolder::SaveKey, progress);
    core::DataSaver::SaveProperty("tutorial_hider", 1);
}

RoundReport PlayRound(const RoundPlan& plan, DriverOptions options) {
    options.seed = plan.seed;
    Driver driver(options);
    SaveProgressUpTo(plan.level);
    EnterRound(driver, plan.role);
    if (driver.Look().level != plan.level) throw DriveError(fmt::format("there is no level {}", plan.level));

    driver.SetAutoplay(!plan.standsStill, plan.seen);
    const float start = Time::RealNow();
    ConductWatcher watcher;
    while (IsAnyOf(CurrentStateName(), {"StartHideGameplay", "StartSeekGameplay", "Gameplay"}) &&
           Time::RealNow() - start < kLongestRound) {
        watcher.Watch(*flow::PlayersHolder::Instance);
        if (plan.eachFrame) plan.eachFrame(driver);
        driver.Step();
    }
    // When the time limit ended the loop, the state is still a playing one, so the report carries
    // its name and Won is false.
    const GameLook end = driver.Look();
    return {end.state, Time::RealNow() - start, end.tasks.done, end.errors, watcher.Result()};
}

}  // namespace keyhole::drive
