#pragma once

#include "characters/units/unit_role.h"
#include "engine/content/fields.h"

namespace keyhole::flow {

enum class LevelState { Locked, Unlocked, Completed };
/// How a level's key is won.
enum class KeyRewardPlacement { Hunter, Victim, Result };

constexpr KeyRewardPlacement ToKeyRewardPlacement(characters::UnitRole role) {
    return role == characters::UnitRole::Hunter ? KeyRewardPlacement::Hunter : KeyRewardPlacement::Victim;
}

struct LevelSaveData {
    static constexpr int kKeyCount = 4;
    /// The additional goal's key shares its flag with the first key on the ground.
    static constexpr int kFirstGroundKey = 2;

    void Fields(engine::FieldVisitor& field) {
        field("state", state);
        field("keysPicked", keysPicked);
    }

    LevelState state = LevelState::Unlocked;
    std::vector<bool> keysPicked = std::vector<bool>(kKeyCount);  ///< As victim, as hunter, then the two above.
};

struct ChapterSaveData {
    void Fields(engine::FieldVisitor& field) {
        field.Count("currentLevelIndex", currentLevelIndex);
        field("levelSaveData", levelSaveData);
    }

    int currentLevelIndex = 0;
    std::vector<LevelSaveData> levelSaveData{1};  ///< One for each open level.
};

struct GameProgressionData {
    void Fields(engine::FieldVisitor& field) {
        field.Count("currentChapterIndex", currentChapterIndex);
        field("Chapters", Chapters);
    }

    int currentChapterIndex = 0;
    std::vector<ChapterSaveData> Chapters{1};  ///< One for each open chapter.
};

}  // namespace keyhole::flow
