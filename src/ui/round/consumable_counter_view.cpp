#include "ui/round/consumable_counter_view.h"

#include "engine/widgets/widgets.h"

namespace keyhole::ui {

namespace {

constexpr float kPulseScale = 1.5f;
constexpr float kHalfPulseSeconds = 0.05f;

}  // namespace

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

    engine::Transform& label = valueText->GetTransform();
    _animation.Kill();
    _animation = tween::Sequence(&label)
                     .Append(tween::Scale(label, kPulseScale, kHalfPulseSeconds))
                     .Append(tween::Scale(label, 1, kHalfPulseSeconds))
                     .OutliveKillAll();
}

}  // namespace keyhole::ui
