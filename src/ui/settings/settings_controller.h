/*
 * Holds the player's settings in one struct and connects the settings view to the objects they
 * govern. The pointers are null until Inject fills them, and Initialize uses them all, so it has
 * to run afterwards.
 */
#pragma once

#include "engine/engine.h"

namespace keyhole::core {
class AudioController;
class VibrationsController;
}  // namespace keyhole::core
namespace keyhole::characters {
class Player;
}

namespace keyhole::ui {

class SettingsView;

struct SettingsData {
    void Fields(engine::FieldVisitor& field) {
        field("soundOn", soundOn);
        field("vibrationOn", vibrationOn);
        field("sensitivity", sensitivity, 0.f, 1.f);
    }

    // These defaults apply until something has been saved.
    bool soundOn = true;
    bool vibrationOn = true;
    float sensitivity = 0.5f;
};

/// Applies the saved settings at the start, and applies and saves every change at once.
class SettingsController {
public:
    void Inject(engine::Injector& inject) { inject(_view, _player, _audioController, _vibrationsController); }
    void Initialize();

    void SwitchSound();
    void SwitchVibrations();
    void UpdateSensitivity(float value);
    // Writes the whole struct, whichever setting has changed.
    void Save() const;

private:
    SettingsView* _view = nullptr;
    characters::Player* _player = nullptr;
    core::AudioController* _audioController = nullptr;
    core::VibrationsController* _vibrationsController = nullptr;
    SettingsData _settingsData;
};

}  // namespace keyhole::ui
