/*
 * Turns a pointer's position along the bar into a fill from 0 to 1, shows it through SetValue and
 * then reports it.
 */
#include "ui/buttons/input_fill_bar.h"

namespace keyhole::ui {

void InputFillBar::Fields(engine::FieldVisitor& field) {
    field.Required("fillImage", fillImage);
    field("handle", handle);
}

void InputFillBar::SetValue(float value) {
    fillImage->fillAmount = engine::Clamp01(value);
    if (handle) handle->SetLocalPosition(Vec3(fillImage->GetRect().LocalRect().At({fillImage->fillAmount, 0.5f}), 0));
}

void InputFillBar::OnDrag(const PointerEvent& event) {
    RectTransform& bar = fillImage->GetRect();
    const engine::Rect rect = bar.LocalRect();
    // For a bar from -100 to 100, a local x of 50 gives 0.75.
    SetValue(engine::InverseLerp(rect.min.x, rect.max.x, bar.ToLocal(event.position).x));
    if (_valueChangedCallback) _valueChangedCallback(fillImage->fillAmount);
}

}  // namespace keyhole::ui
