/*
 * Fills the level cards of a chapter from its models. LevelsPolaroidsView gives the model at place
 * i to the card at place i of the strip, then lays the strip out by the number of available
 * levels.
 */
#include "ui/lobby/level_presentation_view.h"

#include "ui/lobby/items_scroll_view.h"
#include "ui/results/lock_unlock_item_view.h"

namespace keyhole::ui {

namespace {

constexpr int kRoleKeys = 2;

}  // namespace

void LevelPresentationView::Fields(engine::FieldVisitor& field) {
    field.Required("levelNumber", levelNumber);
    field.Required("levelPresentationImage", levelPresentationImage);
    field("lockedMaterial", lockedMaterial);
    field("lockedObject", lockedObject);
    field("keysUnlockItems", keysUnlockItems);
    field("taskCompleteObjects", taskCompleteObjects);
    field.Required("tasksCompletedObject", tasksCompletedObject);
    field.Required("additionalGoalTasks", additionalGoalTasks);
}

void LevelPresentationView::Load(const LoadMenuLevelModel& model) {
    Index = model.Index;
    levelNumber->text = model.LevelNumber;
    levelPresentationImage->sprite = model.PresentationSprite;
    levelPresentationImage->material = model.IsAvailable ? ImageMaterial::None : lockedMaterial;
    if (lockedObject) lockedObject->SetActive(!model.IsAvailable);

    // A card may have fewer marks than the model has flags; the flags beyond them show nothing but
    // still count towards completion.
    for (std::size_t i = 0; i < model.KeysUnlocked.size(); ++i) {
        if (i < taskCompleteObjects.size()) taskCompleteObjects[i]->SetActive(model.KeysUnlocked[i]);
        if (i < keysUnlockItems.size()) keysUnlockItems[i]->SetUnlocked(model.KeysUnlocked[i]);
    }
    // An additional goal takes precedence over keys on the ground. With ground keys alone,
    // completion takes 2 + 2 = 4 true flags and both extra marks show; with the goal it takes 3
    // and one mark shows.
    const int extraKeys = model.HasAdditionalGoal ? 1 : model.HasKeysOnGround ? 2 : 0;
    tasksCompletedObject->SetActive(std::ranges::count(model.KeysUnlocked, true) == kRoleKeys + extraKeys);
    for (int i = 0; i < std::ssize(additionalGoalTasks); ++i) additionalGoalTasks[i]->SetActive(i < extraKeys);
}

void LevelsPolaroidsView::Fields(engine::FieldVisitor& field) {
    field.Required("itemsScrollView", itemsScrollView);
}

void LevelsPolaroidsView::LoadLevels(const std::vector<LoadMenuLevelModel>& models) {
    for (std::size_t i = 0; i < models.size(); ++i) {
        // The strip must have been initialized and hold at least as many cards as there are
        // models, otherwise at throws.
        const Ref<LevelPresentationView> card = itemsScrollView->Items.at(i)->GetComponent<LevelPresentationView>();
        card->Load(models[i]);
    }
    // Only a number is passed on, and Refresh centres that many cards from the front, so the
    // available levels are the centred ones just when they lead the list.
    itemsScrollView->Refresh(static_cast<int>(std::ranges::count(models, true, &LoadMenuLevelModel::IsAvailable)));
}

}  // namespace keyhole::ui
