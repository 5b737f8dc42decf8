/*
 * Moves the lobby between chapters and sells the next one. Browsing changes CurrentChapterIndex,
 * which may rest on a locked chapter; the progress holder follows it when that chapter turns out
 * to be open. Each step to a neighbour ends in LoadCurrentChapter, which sets the music and the
 * arrows, then fills the panel by one of two paths, open or locked. NewChapterUnlock works on the
 * same index: it pays, opens the chapter and runs that load again.
 */
#include "flow/progress/chapters_navigation.h"

#include "core/audio/audio_controller.h"
#include "core/saving/data_saver.h"
#include "core/selection/index_navigator.h"
#include "flow/progress/chapters_levels_data_holder.h"
#include "flow/wallet/player_data_storage.h"
#include "ui/lobby/menu_panel.h"
#include "ui/panels/panels_holder.h"

namespace keyhole::flow {

// Takes up the saved chapter but draws nothing; the lobby is filled by a later LoadCurrentChapter.
// The progress must be loaded by now.
void ChaptersNavigation::Initialize() {
    Lobby().SetChaptersNavigationHandlers([this] { NextChapter(); }, [this] { PreviousChapter(); });
    CurrentChapterIndex = _progress->CurrentChapterIndex();
}

void ChaptersNavigation::NextChapter() {
    CurrentChapterIndex = core::IndexNavigator::GetNextIndexLoop(CurrentChapterIndex, _settings->ChapterCount());
    LoadCurrentChapter();
}

void ChaptersNavigation::PreviousChapter() {
    CurrentChapterIndex = core::IndexNavigator::GetPreviousIndexLoop(CurrentChapterIndex, _settings->ChapterCount());
    LoadCurrentChapter();
}

void ChaptersNavigation::LoadCurrentChapter() {
    core::AudioController::Instance->SetBackgroundMusic(CurrentChapter().backgroundMusicClips);
    ui::MenuPanel& lobby = Lobby();
    // The index wraps, but the arrows stop at the ends: with 3 chapters, index 0 hides the
    // previous arrow and index 2 the next one.
    CurrentChapterIndex > 0 ? lobby.ShowPreviousChapterButton() : lobby.HidePreviousChapterButton();
    CurrentChapterIndex + 1 < _settings->ChapterCount() ? lobby.ShowNextChapterButton() : lobby.HideNextChapterButton();
    _progress->IsChapterUnlocked(CurrentChapterIndex) ? LoadUnlockedChapter() : LoadLockedChapter();
}

// Must run before the victory is saved: a completed level is no longer Unlocked, so the flag would
// come out false, as it does for a replay.
void ChaptersNavigation::TryUnlockNewChapter() {
    IsNewChapterUnlocked = _progress->CurrentLevel().state == LevelState::Unlocked && _progress->IsLastLevelInChapter();
}

ui::MenuPanel& ChaptersNavigation::Lobby() const {
    return *Ref(_panels->GetConcretePanel<ui::MenuPanel>(ui::PanelName::Menu));
}

void ChaptersNavigation::LoadUnlockedChapter() {
    // Comes first, because the level queries below answer for the holder's current chapter, not
    // for the browsed index. The setter does not save, hence the second call.
    _progress->SetCurrentChapter(CurrentChapterIndex);
    _progress->Save();

    const LevelsSet& chapter = CurrentChapter();
    ui::LoadMenuModel model;
    model.Title = chapter.title;
    model.Chapter = fmt::format("章节 {}", CurrentChapterIndex + 1);
    model.Background = chapter.background;
    model.CurrentLevelIndex = _progress->CurrentChapter().currentLevelIndex;
    model.KeysForNextChapter = KeysForNextChapter();
    for (int index = 0; index < chapter.LevelCount(); ++index) {
        ui::LoadMenuLevelModel& level = model.Levels.emplace_back();
        level.Index = index;
        level.PresentationSprite = chapter.levels[index].presentation;
        level.IsAvailable = _progress->IsLevelUnlocked(index);
        level.KeysUnlocked = _progress->GetLevelKeysPicked(index);
        level.LevelNumber = fmt::format("关卡 {}", index + 1);
        level.HasAdditionalGoal = chapter.hasAdditionalGoal;
        level.HasKeysOnGround = chapter.hasKeysOnGround;
    }
    _panels->SwitchPanels({ui::PanelName::Menu});
    Lobby().Load(model);
}

void ChaptersNavigation::LoadLockedChapter() {
    using State = ui::LockedChapterState;
    const LevelsSet& chapter = CurrentChapter();
    ui::LoadLockedChapterModel model;
    model.ChapterName = chapter.title;
    model.BackgroundSprite = chapter.background;
    for (const LevelInfo& level : chapter.levels) model.LevelsSprites.push_back(level.presentation);

    // The first unmet condition decides. With 2 chapters open, index 3 asks for the previous
    // chapter to be opened, while index 2 goes on to completion and then keys. At a price of 5, 3
    // keys show "3/5" and 5 keys are enough.
    if (!_progress->IsChapterUnlocked(CurrentChapterIndex - 1)) {
        model.State = State::UnlockPreviousChapter;
    } else if (!_progress->IsChapterCompleted(CurrentChapterIndex - 1)) {
        model.State = State::CompleteLevelsInPreviousChapter;
    } else if (KeysOwned() < chapter.keyToUnlockCount) {
        model.State = State::NoKeyToUnlock;
        model.NoKeysToUnlock = fmt::format("{}/{}", KeysOwned(), chapter.keyToUnlockCount);
    } else {
        model.State = State::CanUnlock;
        model.KeysToUnlock = std::to_string(chapter.keyToUnlockCount);
    }
    Lobby().Load(model);
}

std::string ChaptersNavigation::KeysForNextChapter() const {
    const int next = CurrentChapterIndex + 1;
    // Empty when there is no next chapter or it is already open, so no price is left to show.
    if (next >= _settings->ChapterCount() || _progress->IsChapterUnlocked(next)) return {};
    const int price = _settings->sets[next]->keyToUnlockCount;
    return fmt::format("<color={}>{}</color>/{}", KeysOwned() < price ? "#EC5252" : "#5DC76B", KeysOwned(), price);
}

int ChaptersNavigation::KeysOwned() const {
    return _wallet->GetValue(mechanics::ConsumableType::Key);
}

void NewChapterUnlock::TryUnlockChapter() {
    // Chapters open in order, so only the next one can be paid for.
    const LevelsSet& chapter = _navigation->CurrentChapter();
    // NextChapter is compared by address with the entry in the settings. It is null when all
    // chapters are open, and then nothing matches.
    if (&chapter != _progress->NextChapter()) return;
    {
        // A crash between the two must not take the keys and leave the chapter locked.
        const core::DataSaver::Together together;
        if (!_wallet->TryConsume(mechanics::ConsumableType::Key, chapter.keyToUnlockCount)) return;
        _progress->UnlockChapter();
    }
    // The index still points at the chapter just bought, so this load takes the open path and
    // makes it the current one.
    _navigation->LoadCurrentChapter();
    _panels->CreateNewChapterUnlockedPanel(chapter.unlockPresentationImage, chapter.title);
}

}  // namespace keyhole::flow
