#pragma once

#include "core/audio/audio_settings.h"
#include "engine/engine.h"
#include "engine/widgets/sprite.h"

namespace keyhole::engine {
class Material;
}

namespace keyhole::flow {

enum class LevelDifficult { Easy, Hard };
enum class LevelType { Normal, Bonus, Boss };
/// What a level number beyond the catalogue stands for.
enum class LevelsEndSelection { Loop, RandomLevel, RandomNotRepeatLevel, RandomLocation };

struct LevelInfo {
    void Fields(engine::FieldVisitor& field);

    std::string sceneName;
    engine::Sprite presentation;  ///< Its card in the lobby.
    LevelDifficult difficult = LevelDifficult::Easy;
    LevelType type = LevelType::Normal;
};

/// A chapter.
struct LevelsSet {
    /// The lobby has a card for each, and level numbers count this many to a chapter.
    static constexpr int kMostLevels = 5;

    void Fields(engine::FieldVisitor& field);

    int LevelCount() const { return static_cast<int>(levels.size()); }

    std::string title;
    std::string analyticsName;
    engine::Sprite background;
    engine::Sprite unlockPresentationImage;
    float hunterEnemyDecreaseSpeed = 0;
    bool isLooped = false;  ///< It does not count among the game's own levels.
    int tasksToComplete = 1;
    int keyToUnlockCount = 0;
    bool hasAdditionalGoal = false;
    bool hasKeysOnGround = false;
    std::vector<core::AudioClipInfo> backgroundMusicClips;
    std::vector<Asset<engine::Material>> ghostWallMaterials;
    std::vector<LevelInfo> levels;
};

/// The level catalogue: settings/levels.
struct LevelsSettings {
    void Fields(engine::FieldVisitor& field);

    int ChapterCount() const { return static_cast<int>(sets.size()); }

    flow::LevelsEndSelection LevelsEndSelection = flow::LevelsEndSelection::Loop;
    int skipSets = 0;
    std::vector<Asset<LevelsSet>> sets;
};

}  // namespace keyhole::flow
