/*
 * Describes a haptic request as two assets, a type and a channel, and lets components raise it. A
 * call goes from the component through the channel's event to TryPlay, so sender and player share
 * nothing but the channel. A manager hears only the requests raised after its creation, when it
 * adds itself as a listener.
 */
#pragma once

#include "core/haptics/vibrations_event_channel.h"

/// Haptics wired up in content alone: components raise a channel asset, and a HapticsManager plays what it hears.
namespace keyhole::core {

struct HapticFeedbackTypeSO {
    void Fields(engine::FieldVisitor& field) { field("type", type); }

    HapticType type = HapticType::Selection;
};

struct HapticFeedbackEventChannelSO {
    void Fields(engine::FieldVisitor& /*field*/) {}
    void RaiseEvent(const HapticFeedbackTypeSO& type) const;

    Event<const HapticFeedbackTypeSO&> OnHapticFeedbackRequested;
};

struct HapticFeedbackSO {
    void Fields(engine::FieldVisitor& field);
    void Call() const { eventChannel->RaiseEvent(*type); }

    Asset<HapticFeedbackTypeSO> type;
    Asset<HapticFeedbackEventChannelSO> eventChannel;
};

class HapticFeedback : public engine::Component, public HapticFeedbackSO {
public:
    // Forwards the component's virtual method to the plain struct, whose own Fields is not
    // virtual.
    void Fields(engine::FieldVisitor& field) override { HapticFeedbackSO::Fields(field); }
};

/// Pulses every few frames for a while.
class HapticContinuousFeedback : public HapticFeedback {
public:
    void Fields(engine::FieldVisitor& field) override;

    // Calls can overlap: each starts a routine with its own end time, and Stop ends them all
    // together.
    void Call(float duration) { StartRoutine(Pulse(Time::Now() + duration)); }
    void Stop() { StopAllRoutines(); }

    int framesFrequency = 1;

private:
    Routine Pulse(float until);
};

class HapticsManager : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override { field.Required("eventChannel", eventChannel); }

    void TryPlay(const HapticFeedbackTypeSO& feedbackType);

    Asset<HapticFeedbackEventChannelSO> eventChannel;

private:
    void OnCreated() override { eventChannel->OnHapticFeedbackRequested.Add(this, &HapticsManager::TryPlay); }
};

}  // namespace keyhole::core
