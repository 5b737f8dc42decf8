/*
 * Fills a list with one entry for each level of the chapters that are not looped, remembers the
 * entry clicked last, and starts that level on the chosen side. Each entry's callback carries its
 * place in the list along with its chapter and level, and SelectLevel stores all three. StartGame
 * then checks the lock, goes back to the lobby and has the menu state load the level. The start
 * buttons stay locked until loading and the power-up selection are over.
 */
#include "meta/cheats/levels_selection.h"

#include "flow/levels/levels_settings.h"
#include "flow/progress/chapters_levels_data_holder.h"
#include "flow/states/game_states_manager.h"
#include "flow/states/menu_state.h"
#include "flow/states/start_game_power_ups_selection_state.h"
#include "ui/buttons/button.h"

namespace keyhole::meta {

using State = flow::GameStateName;

void CheatLevelItem::Fields(engine::FieldVisitor& field) {
    field.Required("levelNumberText", levelNumberText);
    field.Required("selectionImage", selectionImage);
    field.Required("button", button);
}

void CheatLevelItem::Construct(int levelNumber, std::function<void()> clickCallback) {
    levelNumberText->text = std::to_string(levelNumber);
    GetObject().SetName(fmt::format("Level{}", levelNumber));
    // A new entry starts out unselected, whatever the template shows.
    Deselect();
    button->SetClickHandler(std::move(clickCallback));
}

void LevelsSelection::Fields(engine::FieldVisitor& field) {
    field.Required("seekButton", seekButton);
    field.Required("hideButton", hideButton);
    field.Required("levelItem", levelItem);
    field.Required("container", container);
}

void LevelsSelection::Inject(engine::Injector& inject) {
    inject(_levelsSettings, _progress);
    // The jump is a plain member with needs of its own, so it is handed the same injector.
    _jump.Inject(inject);
}

void LevelsSelection::OnCreated() {
    FillLevels();
    hideButton->SetClickHandler([this] { StartHide(); });
    seekButton->SetClickHandler([this] { StartSeek(); });
}

void LevelsSelection::FillLevels() {
    for (int chapter = 0; chapter < _levelsSettings->ChapterCount(); ++chapter) {
        const flow::LevelsSet& set = *_levelsSettings->sets[chapter];
        // Looped sets get no entries but still count in the chapter index, so the stored index
        // fits the settings.
        if (set.isLooped) continue;
        for (int level = 0; level < set.LevelCount(); ++level) {
            // Runs on across chapters: if the first chapter has 3 levels, the first level of the
            // next is item 3 and shows the number 4. The callback copies the three indexes,
            // because the loop variables change.
            const int item = static_cast<int>(_items.size());
            _items.emplace_back(levelItem.Instantiate(container));
            _items.back()->Construct(item + 1, [this, item, chapter, level] { SelectLevel(item, chapter, level); });
        }
    }
}

void LevelsSelection::SelectLevel(int itemIndex, int chapterIndex, int levelIndex) {
    // Negative until the first click, when there is no entry to deselect.
    if (_selectedItemIndex >= 0) _items[_selectedItemIndex]->Deselect();
    _selectedItemIndex = itemIndex;
    _selectedChapterIndex = chapterIndex;
    _selectedLevelIndex = levelIndex;
    _items.at(itemIndex)->Select();
}

void LevelsSelection::StartGame(characters::UnitRole gameMode) {
    // With nothing selected both indexes are -1, and this check is what stops the start.
    if (!_progress->IsLevelUnlocked(_selectedChapterIndex, _selectedLevelIndex)) return;
    LockStartButtons();
    _jump.ToLobby();

    flow::GameStatesManager& states = _jump.States();
    // Set before the level is loaded, so that it is in place when the selection state is reached.
    states.GetState<flow::StartGamePowerUpsSelectionState>(State::StartGamePowerUpsSelection)->CanSkip();
    states.GetState<flow::MenuState>(State::Menu)->LoadLevel(gameMode, _selectedChapterIndex, _selectedLevelIndex);
    // Started after LoadLevel, because the routine unlocks the buttons as soon as it finds the
    // game in neither of its two states.
    states.StartRoutine(UnlockStartButtonsDelayed());
}

void LevelsSelection::LockStartButtons() {
    hideButton->Lock();
    seekButton->Lock();
}

void LevelsSelection::UnlockStartButtons() {
    hideButton->Unlock();
    seekButton->Unlock();
}

Routine LevelsSelection::UnlockStartButtonsDelayed() {
    // The level begins after these two states, or else something has called it off.
    const flow::GameStatesManager& states = _jump.States();
    while (states.IsIn(State::LoadLevel) || states.IsIn(State::StartGamePowerUpsSelection)) co_await NextFrame();
    UnlockStartButtons();
}

}  // namespace keyhole::meta
