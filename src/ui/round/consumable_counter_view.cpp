/*
 * Writes a consumable's count into a label when the events channel reports a change of the one
 * type chosen in the fields.
 */
#include "ui/round/consumable_counter_view.h"

#include "engine/widgets/widgets.h"
#include "ui/round/pulse.h"

namespace keyhole::ui {

void ConsumableCounterView::Fields(engine::FieldVisitor& field) {
    field("type", type);
    field("valueText", valueText);
}

void ConsumableCounterView::Initialize() {
    _eventsChannel->ValueChanged.Add(this, &ConsumableCounterView::Show);
}

void ConsumableCounterView::Show(const mechanics::ConsumableUpdateData& update) {
    if (update.Type != type) return;
    valueText->text = std::to_string(update.Count);
    if (!update.Animate) return;

    // A pulse still running is killed first, or two tweens would write the same scale.
    _animation.Kill();
    _animation = Pulse(valueText->GetTransform()).OutliveKillAll();
}

}  // namespace keyhole::ui
