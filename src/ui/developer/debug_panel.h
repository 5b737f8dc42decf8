/*
 * Lays out a level-picking panel in three layers: a loader that shows and hides it, a section that
 * fills it, and cells that only display a number and pass on clicks. The section alone talks to
 * the levels manager.
 */
#pragma once

#include "engine/widgets/widgets.h"
#include "meta/cheats/level_jump.h"

namespace keyhole::flow {
class LevelsManager;
}

namespace keyhole::ui {

// Does not remember its level; the click function handed to Load carries the number.
class DebugLevelCell : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override { field.Required("backgroundImage", backgroundImage); }

    /// Needs a button on its object, and a label below it.
    void Load(int levelNumber, std::function<void()> clickFunction);
    void SetBackground(const Sprite& sprite) { backgroundImage->sprite = sprite; }

    Ref<Image> backgroundImage;
};

/// A grid of every level; a click saves that level's number and goes to the lobby.
class DebugPanelLevelsSection : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Inject(engine::Injector& inject) override;

    void Load();
    void SelectAndLoadLevel(int level);

    Sprite selectedLevelCellBackground;
    Sprite levelCellBackground;
    Template<DebugLevelCell> cellTemplate;
    Ref<engine::Transform> content;

private:
    // Changes backgrounds alone, without saving or jumping.
    void SelectCell(int level);

    flow::LevelsManager* _levelsManager = nullptr;
    meta::LevelJump _jump;
    // In level order: index 0 holds level 1, so nothing may be inserted or sorted differently.
    std::vector<Ref<DebugLevelCell>> _cells;
};

// The panel starts closed, whatever its state in the scene.
class DebugPanelLoader : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void OpenPanel() { panel->SetActive(true); }
    void ClosePanel() { panel->SetActive(false); }

    Ref<engine::Object> panel;
    Ref<PlainButton> openButton;
    Ref<PlainButton> closeButton;

private:
    void OnStart() override;

    Ref<DebugPanelLevelsSection> _levelsSection;
};

}  // namespace keyhole::ui
