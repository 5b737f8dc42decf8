/*
 * Reads the level catalogue by field name, from the whole list down to a single level, and checks
 * the limits that other code counts on. The names are the keys in the settings data, so renaming
 * one means changing that data too.
 */
#include "flow/levels/levels_settings.h"

#include <fmt/format.h>

#include "engine/render/material.h"

namespace keyhole::flow {

void LevelInfo::Fields(engine::FieldVisitor& field) {
    field("sceneName", sceneName);
    field("presentation", presentation);
    field("difficult", difficult);
    field("type", type);
}

void LevelsSet::Fields(engine::FieldVisitor& field) {
    field("title", title);
    field("analyticsName", analyticsName);
    field("background", background);
    field("unlockPresentationImage", unlockPresentationImage);
    field("hunterEnemyDecreaseSpeed", hunterEnemyDecreaseSpeed);
    field("isLooped", isLooped);
    field("tasksToComplete", tasksToComplete);
    field("keyToUnlockCount", keyToUnlockCount);
    field("hasAdditionalGoal", hasAdditionalGoal);
    field("hasKeysOnGround", hasKeysOnGround);
    field("backgroundMusicClips", backgroundMusicClips);
    field("ghostWallMaterials", ghostWallMaterials);
    field("levels", levels);
    // The saved progress keeps between one and LevelCount() entries for a chapter. With no levels
    // those bounds would cross, which std::clamp does not allow.
    field.Check(!levels.empty() && tasksToComplete > 0, "needs a level and a task");
    // One more would share the saved keys and the level number of the next chapter's first level.
    field.Check(LevelCount() <= kMostLevels, "levels", kMostLevels,
                fmt::format("holds at most {} levels, one for each card of the lobby; this is level {}", kMostLevels,
                            kMostLevels + 1));
}

void LevelsSettings::Fields(engine::FieldVisitor& field) {
    field("LevelsEndSelection", LevelsEndSelection);
    field("skipSets", skipSets);
    field("sets", sets);
    field.Check(!sets.empty(), "needs a chapter");
}

}  // namespace keyhole::flow
