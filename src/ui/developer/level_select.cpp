/*
 * Keeps one level number, counted from 1 across all chapters, and sends every change of it through
 * Show, which limits it and refreshes the labels and the input. Indices turns the number into a
 * chapter and a place in it, both counted from 0. Load hands on both forms before it starts the
 * level.
 */
#include "ui/developer/level_select.h"

#include "engine/content/text.h"
#include "flow/levels/levels_manager.h"
#include "flow/progress/chapters_levels_data_holder.h"
#include "flow/states/game_states_manager.h"

namespace keyhole::ui {

void LevelSelect::Fields(engine::FieldVisitor& field) {
    field.Required("levelNumber", levelNumber);
    field.Required("levelName", levelName);
    field.Required("levelNumberInput", levelNumberInput);
    field.Required("nextButton", nextButton);
    field.Required("previousButton", previousButton);
    field.Required("loadButton", loadButton);
}

void LevelSelect::Inject(engine::Injector& inject) {
    inject(_levelsManager, _progress);
    _jump.Inject(inject);
}

void LevelSelect::Next() {
    // With 10 levels, 3 leads to 4, and 10 % 10 + 1 leads back to 1.
    Show(_level % _levelsManager->TotalLevels + 1);
}

void LevelSelect::Previous() {
    Show(_level > 1 ? _level - 1 : _levelsManager->TotalLevels);
}

void LevelSelect::LevelNumberChanged(const std::string& value) {
    // Text that does not parse counts as 0, which Show raises to 1.
    Show(engine::ParseNumber<int>(value).value_or(0));
}

void LevelSelect::Load() {
    _jump.ToLobby();
    const auto [chapter, level] = Indices();
    _levelsManager->SetLevel(_level);
    _levelsManager->UpdateLoadLevelName(chapter, level);
    _progress->UpdateCurrentLevelsPosition(chapter, level);
    // Comes last, once the manager and the progress have been given the chosen level.
    _jump.States().LoadLevel();
}

void LevelSelect::OnCreated() {
    nextButton->SetClickHandler([this] { Next(); });
    previousButton->SetClickHandler([this] { Previous(); });
    loadButton->SetClickHandler([this] { Load(); });
    levelNumberInput->EditEnded.Add(this, &LevelSelect::LevelNumberChanged);
}

void LevelSelect::OnEnabled() {
    // Each showing starts from the manager's level, dropping a number that was picked but not
    // loaded.
    Show(_levelsManager->Level);
}

void LevelSelect::Show(int level) {
    // The lower limit is applied last, so the number is at least 1 even if the total is 0.
    _level = std::max(std::min(level, _levelsManager->TotalLevels), 1);
    const auto [chapter, index] = Indices();
    levelNumber->text = fmt::format("{} / {}", _level, _levelsManager->TotalLevels);
    levelName->text = _levelsManager->settings->sets[chapter]->levels[index].sceneName;
    levelNumberInput->SetText(std::to_string(_level));
}

std::pair<int, int> LevelSelect::Indices() const {
    const auto& chapters = _levelsManager->settings->sets;
    int chapter = 0;
    // With chapters of 5 and 8 levels, level 7 starts as 6, loses 5 and ends at chapter 1, place
    // 1. Running past the last chapter makes at() throw.
    int level = _level - 1;
    while (level >= chapters.at(chapter)->LevelCount()) level -= chapters[chapter++]->LevelCount();
    return {chapter, level};
}

}  // namespace keyhole::ui
