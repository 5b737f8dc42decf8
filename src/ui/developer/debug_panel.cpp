/*
 * Builds a cell for each level from a template and ties its click to selecting and loading that
 * level. The loader wires its two buttons, has the section build the cells, then hides the panel.
 * The cells are kept in level order, and the highlight relies on it, finding a level's cell by
 * counting from 1.
 */
#include "ui/developer/debug_panel.h"

#include "flow/levels/levels_manager.h"

namespace keyhole::ui {

void DebugLevelCell::Load(int levelNumber, std::function<void()> clickFunction) {
    GetObject().SetName(fmt::format("Cell{}", levelNumber));
    Ref(GetComponentInChildren<Label>(true))->text = std::to_string(levelNumber);
    Ref(GetComponent<PlainButton>())->SetClickHandler(std::move(clickFunction));
}

void DebugPanelLevelsSection::Fields(engine::FieldVisitor& field) {
    field("selectedLevelCellBackground", selectedLevelCellBackground);
    field("levelCellBackground", levelCellBackground);
    field.Required("cellTemplate", cellTemplate);
    field.Required("content", content);
}

void DebugPanelLevelsSection::Inject(engine::Injector& inject) {
    inject(_levelsManager);
    _jump.Inject(inject);
}

// Meant to run once, after injection: it appends to the cells, so a second call would add a second
// set.
void DebugPanelLevelsSection::Load() {
    for (int level = 1; level <= _levelsManager->TotalLevels; ++level) {
        _cells.emplace_back(cellTemplate.Instantiate(content));
        // The level is captured by value, so each cell keeps its own number after the loop moves
        // on.
        _cells.back()->Load(level, [this, level] { SelectAndLoadLevel(level); });
    }
    SelectCell(_levelsManager->Level);
}

void DebugPanelLevelsSection::SelectAndLoadLevel(int level) {
    SelectCell(level);
    // Leaving a result screen still reports the level that was played.
    _jump.ToLobby();
    _levelsManager->SetLevel(level);
}

void DebugPanelLevelsSection::SelectCell(int level) {
    for (int number = 1; const auto& cell : _cells) {
        // Repaints every cell, which also clears the former choice; a number without a cell, such
        // as 0, leaves none highlighted.
        cell->SetBackground(number++ == level ? selectedLevelCellBackground : levelCellBackground);
    }
}

void DebugPanelLoader::Fields(engine::FieldVisitor& field) {
    field.Required("panel", panel);
    field.Required("openButton", openButton);
    field.Required("closeButton", closeButton);
    field.Required("levelsSection", _levelsSection);
}

void DebugPanelLoader::OnStart() {
    openButton->SetClickHandler([this] { OpenPanel(); });
    closeButton->SetClickHandler([this] { ClosePanel(); });
    _levelsSection->Load();
    ClosePanel();
}

}  // namespace keyhole::ui
