/*
 * Draws a skin's fill and its percentage, either at once or over time. Load sets the starting
 * amount, and the coroutine then moves picture and text together through UpdateValues, so the two
 * always show the same value.
 */
#include "meta/progression/unlock_item_view.h"

#include "engine/audio/audio_source.h"
#include "engine/widgets/widgets.h"

namespace keyhole::meta {

void UnlockItemView::Fields(engine::FieldVisitor& field) {
    field("delayBeforeAnimation", delayBeforeAnimation);
    field("animationDuration", animationDuration);
    field.Required("itemBackground", itemBackground);
    field.Required("itemFill", itemFill);
    field.Required("progressionText", progressionText);
    field("audioSource", audioSource);
}

void UnlockItemView::Load(Sprite fill, Sprite background, float currentFillAmount) {
    itemFill->sprite = std::move(fill);
    itemBackground->sprite = std::move(background);
    UpdateValues(currentFillAmount);
}

void UnlockItemView::UpdateFillWithAnimation(core::FloatRange range) {
    StartRoutine(Fill(range));
}

void UnlockItemView::UpdateValues(float fillAmount) {
    itemFill->fillAmount = fillAmount;
    progressionText->text = FormatPercentValue(fillAmount);
}

std::string UnlockItemView::FormatPercentValue(float value) {
    // The cast cuts the fraction off: 2 of 3 victories show as 66%, and 100% waits for a full bar.
    return fmt::format("{}%", static_cast<int>(value * 100));
}

Routine UnlockItemView::Fill(core::FloatRange range) {
    co_await Seconds(delayBeforeAnimation);
    if (audioSource) audioSource->Play();
    for (float t = 0; t < 1;) {
        t += Time::Delta() / animationDuration;
        // The last step may overshoot 1, and the clamp makes the bar end exactly on range.max.
        // With a duration of 0.5 and frames of 0.125 seconds, t takes the values 0.25, 0.5, 0.75
        // and 1.
        UpdateValues(std::lerp(range.min, range.max, engine::Clamp01(t)));
        co_await NextFrame();
    }
    if (audioSource) audioSource->Stop();
}

}  // namespace keyhole::meta
