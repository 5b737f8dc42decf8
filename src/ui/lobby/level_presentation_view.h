#pragma once

#include "engine/engine.h"
#include "engine/widgets/widgets.h"
#include "ui/lobby/menu_models.h"

namespace keyhole::ui {

class ItemsScrollView;
class LockUnlockItemView;

/// What one level card shows.
class LevelPresentationView : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Load(const LoadMenuLevelModel& model);

    int Index = 0;
    Ref<Label> levelNumber;
    Ref<Image> levelPresentationImage;
    ImageMaterial lockedMaterial = ImageMaterial::Grey;
    Ref<engine::Object> lockedObject;                      ///< Optional: a padlock.
    std::vector<Ref<LockUnlockItemView>> keysUnlockItems;  ///< These two go by key flag.
    std::vector<Ref<engine::Object>> taskCompleteObjects;
    Ref<engine::Object> tasksCompletedObject;
    std::array<Ref<engine::Object>, 2> additionalGoalTasks;
};

class LevelsPolaroidsView : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    /// Fills the cards, and lays the strip out for the available ones.
    void LoadLevels(const std::vector<LoadMenuLevelModel>& models);

    Ref<ItemsScrollView> itemsScrollView;
};

/// The next chapter's price.
class KeysToUnlock : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override { field.Required("text", text); }

    void SetValue(std::string value) { text->text = std::move(value); }

    Ref<Label> text;
};

}  // namespace keyhole::ui
