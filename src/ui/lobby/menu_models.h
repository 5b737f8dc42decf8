/*
 * Plain data for the lobby's two states, an open chapter with its levels and a locked one with its
 * price; MenuPanel has a Load for each.
 */
#pragma once

#include "engine/widgets/sprite.h"

/// What the chapter navigation hands the lobby to show.
namespace keyhole::ui {

struct LoadMenuLevelModel {
    int Index = 0;
    bool IsAvailable = false;
    bool HasAdditionalGoal = false;
    bool HasKeysOnGround = false;
    engine::Sprite PresentationSprite;
    std::string LevelNumber;
    // Matched by position with the marks on the card.
    std::vector<bool> KeysUnlocked;
};

struct LoadMenuModel {
    // A position in the strip of cards, counted from 0.
    int CurrentLevelIndex = 0;
    std::string KeysForNextChapter;  ///< Empty: the price is not shown.
    std::string Title;
    std::string Chapter;
    engine::Sprite Background;
    std::vector<LoadMenuLevelModel> Levels;
};

// The first two each bring up a button of their own; the last two share one.
enum class LockedChapterState { CanUnlock, NoKeyToUnlock, UnlockPreviousChapter, CompleteLevelsInPreviousChapter };

struct LoadLockedChapterModel {
    LockedChapterState State = LockedChapterState::CanUnlock;
    engine::Sprite BackgroundSprite;
    std::vector<engine::Sprite> LevelsSprites;
    std::string ChapterName;
    std::string KeysToUnlock;
    std::string NoKeysToUnlock;
};

}  // namespace keyhole::ui
