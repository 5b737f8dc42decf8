/*
 * Keeps a view's lock in its CanvasGroup alone, with no copy that could disagree, and initializes
 * a panel's counters.
 */
#include "ui/panels/panel.h"

#include "engine/widgets/canvas.h"
#include "ui/round/consumable_counter_view.h"

namespace keyhole::ui {

namespace {

// Looked up on each call and used unchecked, so the object must carry the group.
Ref<engine::CanvasGroup> GroupOf(const engine::Component& view) {
    return view.GetComponent<engine::CanvasGroup>();
}

}  // namespace

bool ViewInteractionBlocker::IsLocked() const {
    return !GroupOf(*this)->takesTouches;
}

void ViewInteractionBlocker::SetLocked(bool locked) {
    GroupOf(*this)->takesTouches = !locked;
}

void Panel::InitializeCounters() {
    for (auto* counter : GetComponentsInChildren<ConsumableCounterView>(true)) counter->Initialize();
}

}  // namespace keyhole::ui
