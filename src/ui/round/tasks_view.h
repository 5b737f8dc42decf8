/*
 * Keeps the task list as pairs of repair item and line, together with the item now selected. A
 * line's looks all come from one Show call that sets tick, strike-through and alpha together.
 * Inject has to run before Initialize, which subscribes through the injected pointer.
 */
#pragma once

#include "engine/engine.h"

namespace keyhole::core {
struct GameplayEvents;
}

namespace keyhole::engine {
class CanvasGroup;
class Label;
class Toggle;
}  // namespace keyhole::engine

namespace keyhole::mechanics {
class RepairItem;
}

namespace keyhole::ui {

/// One line of the task list.
class TaskItem : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Activate() { Show(false, 1); }
    // This clears the tick as Activate does, so a finished line must not be passed through either.
    void Deactivate() { Show(false, deactivatedAlpha); }
    void Complete() { Show(true, deactivatedAlpha); }
    void SetDescription(const std::string& text);

    float deactivatedAlpha = 0.5f;
    Ref<engine::Toggle> checkbox;
    Ref<engine::Label> descriptionText;
    Ref<engine::CanvasGroup> canvasGroup;

private:
    void Show(bool done, float alpha);
};

/// The round's tasks, ticked off as they are finished. Items that are not on the list are ignored.
class TasksView : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Inject(engine::Injector& inject) override { inject(_gameplayEvents); }

    void Initialize();
    void LoadTasks(const std::vector<Ref<mechanics::RepairItem>>& repairItems);
    void ActivateTask(mechanics::RepairItem* item);
    void CompleteTask(mechanics::RepairItem* item);
    void Clear();

    Template<TaskItem> taskItemTemplate;

private:
    // Gives null for a null or unlisted item, so callers test the result.
    TaskItem* EntryOf(const mechanics::RepairItem* item) const;

    core::GameplayEvents* _gameplayEvents = nullptr;
    // Null while no listed task is selected.
    Ref<mechanics::RepairItem> _currentTask;
    // LoadTasks appends, so Clear has to come first when a new list replaces the old.
    std::vector<std::pair<Ref<mechanics::RepairItem>, Ref<TaskItem>>> _items;
};

}  // namespace keyhole::ui
