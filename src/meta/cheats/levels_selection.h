/*
 * Declares a level list for the developer and the entries it is made of. The list creates the
 * entries from a template and gives each a click callback, so an entry knows nothing about
 * chapters or progress. The selection lives in the list as three indexes that are set together.
 */
#pragma once

#include "characters/units/unit_role.h"
#include "engine/widgets/widgets.h"
#include "meta/cheats/level_jump.h"

namespace keyhole::flow {
class ChaptersLevelsDataHolder;
struct LevelsSettings;
}  // namespace keyhole::flow
namespace keyhole::ui {
class Button;
}

namespace keyhole::meta {

/// One entry of the developer's level list.
class CheatLevelItem : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    // Has to be called on each new entry, since it sets the number, the object's name and the
    // click handler.
    void Construct(int levelNumber, std::function<void()> clickCallback);
    void Select() { selectionImage->SetActive(true); }
    void Deselect() { selectionImage->SetActive(false); }

    Ref<Label> levelNumberText;
    Ref<Image> selectionImage;
    Ref<PlainButton> button;
};

/// Starts any open level on either side, without the power-up offer.
class LevelsSelection : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Inject(engine::Injector& inject) override;

    void SelectLevel(int itemIndex, int chapterIndex, int levelIndex);
    /// Does nothing with no level selected, or a locked one.
    void StartGame(characters::UnitRole gameMode);
    void StartHide() { StartGame(characters::UnitRole::Victim); }
    void StartSeek() { StartGame(characters::UnitRole::Hunter); }

    Ref<ui::Button> seekButton;
    Ref<ui::Button> hideButton;
    // Copied once per listed level, with the container as parent.
    Template<CheatLevelItem> levelItem;
    Ref<engine::Transform> container;

private:
    void OnCreated() override;
    void FillLevels();
    void LockStartButtons();
    void UnlockStartButtons();
    Routine UnlockStartButtonsDelayed();

    const flow::LevelsSettings* _levelsSettings = nullptr;
    flow::ChaptersLevelsDataHolder* _progress = nullptr;
    LevelJump _jump;
    // A place in _items, counted across chapters, while the two below address the level in the
    // settings. All are -1 until something is selected.
    int _selectedItemIndex = -1;
    int _selectedChapterIndex = -1;
    int _selectedLevelIndex = -1;
    std::vector<Ref<CheatLevelItem>> _items;
};

}  // namespace keyhole::meta
