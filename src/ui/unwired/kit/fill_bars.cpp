/*
 * Moves an image's fill toward a target at a constant rate, and writes a level number with its
 * successor. UpdateFill just stores the target; OnFrame then does the moving until the fill gets
 * there, while Reset empties the image at once.
 */
#include "ui/unwired/kit/fill_bars.h"

namespace keyhole::ui {

void FillBar::Fields(engine::FieldVisitor& field) {
    field("fillSpeed", fillSpeed);
    field("fill", fill);
}

void FillBar::UpdateFill(float value) {
    _targetFillValue = value;
    _isActive = true;
}

void FillBar::Reset() {
    fill->fillAmount = _targetFillValue = 0;
    _isActive = false;
}

void FillBar::OnFrame() {
    if (!_isActive) return;
    fill->fillAmount = engine::MoveTowards(fill->fillAmount, _targetFillValue, fillSpeed * Time::Delta());
    // The exact comparison relies on MoveTowards landing on the target itself; from then on
    // OnFrame returns early.
    _isActive = fill->fillAmount != _targetFillValue;
}

void ProgressLevels::Fields(engine::FieldVisitor& field) {
    field("currentLevelText", currentLevelText);
    field("nextLevelText", nextLevelText);
}

void ProgressLevels::SetText(int current) {
    if (currentLevelText) currentLevelText->text = std::to_string(current);
    if (nextLevelText) nextLevelText->text = std::to_string(current + 1);
}

void ProgressBar::UpdateLevels(int current) {
    if (auto* levels = GetComponent<ProgressLevels>()) levels->SetText(current);
}

}  // namespace keyhole::ui
