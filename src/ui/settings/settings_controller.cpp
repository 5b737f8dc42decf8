/*
 * Loads the saved settings, or the defaults if there are none, and keeps the view, the audio, the
 * vibrations and the player in line with them. _settingsData holds the current values: a handler
 * changes it first, saves it, then passes the new value on.
 */
#include "ui/settings/settings_controller.h"

#include "characters/player/player.h"
#include "core/audio/audio_controller.h"
#include "core/haptics/vibrations_controller.h"
#include "core/saving/data_saver.h"
#include "ui/settings/settings_view.h"

namespace keyhole::ui {

void SettingsController::Initialize() {
    _settingsData = core::DataSaver::Get<SettingsData>().value_or(SettingsData());

    _view->SetClickCallbacks([this] { SwitchSound(); }, [this] { SwitchVibrations(); },
                             [this](float value) { UpdateSensitivity(value); });
    // These updates do not come back through the callbacks just set, so loading triggers no save,
    // and the values have to be applied separately below.
    _view->UpdateSound(_settingsData.soundOn);
    _view->UpdateVibration(_settingsData.vibrationOn);
    _view->UpdateSensitivity(_settingsData.sensitivity);

    _vibrationsController->SetState(_settingsData.vibrationOn);
    _audioController->SetState(_settingsData.soundOn);
    _player->SetSensitivity(_settingsData.sensitivity);
}

void SettingsController::SwitchSound() {
    _settingsData.soundOn = !_settingsData.soundOn;
    Save();
    _view->UpdateSound(_settingsData.soundOn);
    _audioController->SetState(_settingsData.soundOn);
}

void SettingsController::SwitchVibrations() {
    _settingsData.vibrationOn = !_settingsData.vibrationOn;
    Save();
    _view->UpdateVibration(_settingsData.vibrationOn);
    _vibrationsController->SetState(_settingsData.vibrationOn);
}

void SettingsController::UpdateSensitivity(float value) {
    _settingsData.sensitivity = value;
    Save();
    // The view is not updated here, since the value comes from its own bar.
    _player->SetSensitivity(value);
}

void SettingsController::Save() const {
    core::DataSaver::Save(_settingsData);
}

}  // namespace keyhole::ui
