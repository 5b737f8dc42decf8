/*
 * Shows the sound and vibration toggles and the sensitivity bar, and hands the player's input to
 * callbacks given from outside. The view keeps no settings of its own; the owner sends the state
 * to display through the update methods.
 */
#pragma once

#include "ui/buttons/input_fill_bar.h"
#include "ui/buttons/simple_toggle.h"

namespace keyhole::ui {

/// The lobby's settings window.
class SettingsView : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override {
        field.Required("closeButton", closeButton);
        field.Required("soundToggle", soundToggle);
        field.Required("vibrationToggle", vibrationToggle);
        field.Required("inputFillBar", inputFillBar);
    }

    // The two switch callbacks carry no state, so the receiver has to know the current one and
    // flip it; the bar passes its new value.
    void SetClickCallbacks(std::function<void()> switchSound, std::function<void()> switchVibration,
                           std::function<void(float)> updateSensitivity) {
        soundToggle->SetClickHandler(std::move(switchSound));
        vibrationToggle->SetClickHandler(std::move(switchVibration));
        inputFillBar->SetValueChangedCallback(std::move(updateSensitivity));
        // Closing needs no outside callback, but is wired only once this method has run.
        closeButton->SetClickHandler([this] { SetActive(false); });
    }

    /// These call no one back.
    void UpdateSound(bool isOn) { soundToggle->SetState(isOn); }
    void UpdateVibration(bool isOn) { vibrationToggle->SetState(isOn); }
    void UpdateSensitivity(float value) { inputFillBar->SetValue(value); }

    Ref<PlainButton> closeButton;
    Ref<SimpleToggle> soundToggle;
    Ref<SimpleToggle> vibrationToggle;
    Ref<InputFillBar> inputFillBar;
};

}  // namespace keyhole::ui
