/*
 * Lists the repair items as lines and restyles them as gameplay events arrive. LoadTasks pairs
 * each item with a new line, and the event handlers find the line again through EntryOf.
 * _currentTask remembers the selected item, so that choosing another can dim its line.
 */
#include "ui/round/tasks_view.h"

#include "core/events/gameplay_events.h"
#include "engine/widgets/controls/plain_button.h"
#include "engine/widgets/widgets.h"
#include "mechanics/repair/repair_item.h"

namespace keyhole::ui {

void TaskItem::Fields(engine::FieldVisitor& field) {
    field("deactivatedAlpha", deactivatedAlpha);
    field("checkbox", checkbox);
    field("descriptionText", descriptionText);
    field("canvasGroup", canvasGroup);
}

void TaskItem::SetDescription(const std::string& text) {
    descriptionText->text = text;
}

void TaskItem::Show(bool done, float alpha) {
    checkbox->SetIsOn(done);
    canvasGroup->alpha = alpha;
    descriptionText->strikeThrough = done;
}

void TasksView::Fields(engine::FieldVisitor& field) {
    field("taskItemTemplate", taskItemTemplate);
}

void TasksView::Initialize() {
    _gameplayEvents->RepairFinished.Add(this, &TasksView::CompleteTask);
    _gameplayEvents->RepairItemSelected.Add(this, &TasksView::ActivateTask);
}

void TasksView::LoadTasks(const std::vector<Ref<mechanics::RepairItem>>& repairItems) {
    for (const auto& item : repairItems) {
        TaskItem* entry = taskItemTemplate.Instantiate(&GetTransform());
        entry->SetDescription(item->task);
        // Lines start at full alpha, and stay so until the selection leaves them or their task is
        // finished.
        entry->Activate();
        _items.emplace_back(item, entry);
    }
}

void TasksView::ActivateTask(mechanics::RepairItem* item) {
    TaskItem* entry = EntryOf(item);
    if (!entry) return;
    // Dimming comes before activating: if the same item is selected again, both calls hit one
    // line, and this order leaves it active.
    if (TaskItem* current = EntryOf(_currentTask)) current->Deactivate();
    _currentTask = item;
    entry->Activate();
}

void TasksView::CompleteTask(mechanics::RepairItem* item) {
    // If it stayed current, the next selection would call Deactivate on the finished line and take
    // its tick away.
    if (_currentTask == item) _currentTask = nullptr;
    if (TaskItem* entry = EntryOf(item)) entry->Complete();
}

void TasksView::Clear() {
    for (const auto& [item, entry] : _items) entry->GetObject().Destroy();
    _items.clear();
    _currentTask = nullptr;
}

TaskItem* TasksView::EntryOf(const mechanics::RepairItem* item) const {
    for (const auto& [task, entry] : _items) {
        // The null test keeps an empty _currentTask from matching a line.
        if (item && task == item) return entry;
    }
    return nullptr;
}

}  // namespace keyhole::ui
