#pragma once

#include "characters/units/vignette_range_settings.h"
#include "engine/render/post_volume.h"

namespace keyhole::characters {

/// Shows danger at the screen's edge, and drains the colour when the round is lost.
class PostProcessingController : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void SelectGameplayProfile();
    void Activate() { SetActive(true); }
    void Deactivate();
    void ActivateDeath();
    /// Also forgets every danger.
    void TurnOff();

    void TurnOnInvisibility();
    void TurnOffInvisibility();
    void UpdateHealth(float ratio);
    /// From 0, out of range, to 1, at its nearest.
    void UpdateHunterDistance(float percent);
    /// These show at the next change of another danger.
    void SelectedByHunter() { _selectedByHunter = true; }
    void DeselectedByHunter() { _selectedByHunter = false; }

    VignetteRangeSettings hunterNearSettings;
    VignetteRangeSettings invisibilitySettings;
    VignetteRangeSettings lowHealthSettings;
    Asset<engine::PostProfile> deathProfile;
    Asset<engine::PostProfile> gameplayProfile;
    Ref<engine::PostVolume> volume;

private:
    void UpdateVignette();
    float VignetteIntensity() const;
    Color VignetteColor() const;

    Tween _animation;
    bool _isInvisible = false;
    bool _isHunterNear = false;
    bool _selectedByHunter = false;
    bool _isHealthLow = false;
    float _hunterNearRatio = 0;
    float _healthLowRatio = 1;
};

}  // namespace keyhole::characters
