/*
 * Follows a repair through its gameplay events: the start shows an empty bar, progress fills it,
 * an interruption hides it at once, and the finish puts a done text in its place for a moment.
 */
#include "ui/round/repair_fill_view.h"

#include "core/events/gameplay_events.h"
#include "engine/widgets/widgets.h"

namespace keyhole::ui {

namespace {

constexpr float kDoneSeconds = 1;

}  // namespace

void RepairFillView::Fields(engine::FieldVisitor& field) {
    field("fill", fill);
    field("processingContainer", processingContainer);
    field("doneText", doneText);
}

void RepairFillView::Initialize() {
    _events->RepairStarted.Add(this, &RepairFillView::Show);
    _events->RepairProgress.Add(this, [this](float value) { fill->fillAmount = value; });
    _events->RepairFinished.Add(this, &RepairFillView::ShowDone);
    _events->RepairInterrupted.Add(this, &RepairFillView::Hide);
}

void RepairFillView::Show() {
    // The last repair's hiding must not take away the next one's bar.
    _hideLater.Kill();
    // Otherwise the bar would open at the last repair's fill until progress is reported.
    fill->fillAmount = 0;
    processingContainer->SetActive(true);
    doneText->SetActive(false);
    SetActive(true);
}

void RepairFillView::Hide() {
    SetActive(false);
}

void RepairFillView::ShowDone() {
    processingContainer->SetActive(false);
    doneText->SetActive(true);
    // Show can cancel this: a repair begun 0.4 seconds after the finish would otherwise vanish 0.6
    // seconds later.
    _hideLater = tween::After(this, kDoneSeconds, [this] { Hide(); });
}

}  // namespace keyhole::ui
