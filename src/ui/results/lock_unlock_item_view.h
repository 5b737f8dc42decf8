#pragma once

#include "engine/engine.h"

namespace keyhole::ui {

/// Shows one of two looks, such as a key and its empty place.
class LockUnlockItemView : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Lock() { SetUnlocked(false); }
    void Unlock() { SetUnlocked(true); }
    void SetUnlocked(bool unlocked);
    /// Pops the unlocked look in. Nothing shows until the tween's turn comes.
    Tween UnlockAnimated();

    Ref<engine::Object> lockedPresentation;
    Ref<engine::Object> unlockedPresentation;  ///< Carries an Image.
};

/// One task of a result screen: done or not.
class TaskResultItem : public LockUnlockItemView {};

/// The TaskResultItems below it.
class TasksResultsView : public engine::Component {
public:
    void Initialize();

    void LockAll();
    /// An index without an item is ignored.
    void UnlockItem(int index);
    /// Shows the first `count` items and hides the rest.
    void UpdateShowCount(int count);

private:
    std::vector<TaskResultItem*> _taskResultItems;
};

/// Shows the first few of the LockUnlockItemViews below it unlocked.
class KeysFoundView : public engine::Component {
public:
    void UpdateView(int count);
};

}  // namespace keyhole::ui
