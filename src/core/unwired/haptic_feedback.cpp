/*
 * Sends haptic requests through a channel to whoever listens, and repeats them for a continuous
 * pulse. A request without a listener is only logged.
 */
#include "core/unwired/haptic_feedback.h"

namespace keyhole::core {

void HapticFeedbackEventChannelSO::RaiseEvent(const HapticFeedbackTypeSO& type) const {
    if (OnHapticFeedbackRequested.HasListeners()) return OnHapticFeedbackRequested.Raise(type);
    Log::Warning(
        "An HapticFeedback was requested, but nobody picked it up. Check why there is no AudioManager already loaded, "
        "and make sure it's listening on this HapticFeedback Event channel.");
}

void HapticFeedbackSO::Fields(engine::FieldVisitor& field) {
    // Call dereferences both assets without a check.
    field.Required("type", type);
    field.Required("eventChannel", eventChannel);
}

void HapticContinuousFeedback::Fields(engine::FieldVisitor& field) {
    HapticFeedback::Fields(field);
    field("framesFrequency", framesFrequency);
}

Routine HapticContinuousFeedback::Pulse(float until) {
    while (Time::Now() < until) {
        // The wait precedes the pulse: at a frequency of 5 the first comes after five frames, and
        // the last may fall just past the end time.
        co_await Frames(framesFrequency);
        // Qualified because Call(float) hides the inherited Call().
        HapticFeedback::Call();
    }
}

void HapticsManager::TryPlay(const HapticFeedbackTypeSO& feedbackType) {
    engine::GetWorld().Use<engine::Haptics>().Play(feedbackType.type);
}

}  // namespace keyhole::core
