/*
 * Combines several dangers into one vignette and fades the picture to grey on death. Callers
 * report invisibility, health and the hunter's distance; each report stores its flag or ratio and
 * then rewrites the vignette's intensity and colour. The writes go to whichever profile the volume
 * holds at that moment, so the profile has to be chosen first.
 */
#include "characters/effects/post_processing_controller.h"

namespace keyhole::characters {

namespace {

constexpr float kDeathFadeSeconds = 1;
constexpr float kGrey = -100;

/// Halfway, in whole steps of 255.
Color Mix(Color first, Color second) {
    // Both channels are rounded to bytes before the whole-number division, which drops a half: 1
    // and 0 give 255 / 2 = 127.
    const auto between = [](float a, float b) {
        return static_cast<int>(std::lround(a * 255) + std::lround(b * 255)) / 2;
    };
    return Color::FromBytes(between(first.r, second.r), between(first.g, second.g), between(first.b, second.b),
                            between(first.a, second.a));
}

}  // namespace

void PostProcessingController::Fields(engine::FieldVisitor& field) {
    field("hunterNearSettings", hunterNearSettings);
    field("invisibilitySettings", invisibilitySettings);
    field("lowHealthSettings", lowHealthSettings);
    field.Required("deathProfile", deathProfile);
    field.Required("gameplayProfile", gameplayProfile);
    field.Required("volume", volume);
}

void PostProcessingController::SelectGameplayProfile() {
    volume->profile = gameplayProfile;
    // Comes after the profile is set, so that the vignette is written into the gameplay profile
    // and not the one before it.
    UpdateHunterDistance(0);
}

void PostProcessingController::Deactivate() {
    _animation.Kill();
    SetActive(false);
}

void PostProcessingController::ActivateDeath() {
    volume->profile = deathProfile;
    _animation.Kill();
    if (deathProfile->colorAdjustments) {
        const auto saturate = [this](float value) { deathProfile->colorAdjustments->saturation = value; };
        // The profile keeps the last value written to it, so a second death would otherwise begin
        // already grey.
        saturate(0);
        _animation = tween::Value(this, 0.0f, kGrey, kDeathFadeSeconds, saturate);
    }
    Activate();
}

void PostProcessingController::TurnOff() {
    _isInvisible = _isHunterNear = _selectedByHunter = _isHealthLow = false;
    Deactivate();
}

void PostProcessingController::TurnOnInvisibility() {
    _isInvisible = true;
    UpdateVignette();
    Activate();
}

void PostProcessingController::TurnOffInvisibility() {
    _isInvisible = false;
    // The object stays active, since another danger may still be showing.
    UpdateVignette();
}

void PostProcessingController::UpdateHealth(float ratio) {
    _healthLowRatio = ratio;
    // A ratio of 1 is full health and adds nothing to the vignette.
    _isHealthLow = ratio < 1;
    UpdateVignette();
}

void PostProcessingController::UpdateHunterDistance(float percent) {
    _hunterNearRatio = percent;
    _isHunterNear = percent > 0;
    UpdateVignette();
}

void PostProcessingController::UpdateVignette() {
    if (!volume->profile || !volume->profile->vignette) return;
    volume->profile->vignette->intensity = VignetteIntensity();
    volume->profile->vignette->color = VignetteColor();
}

float PostProcessingController::VignetteIntensity() const {
    // The strongest danger wins and they do not add up: 0.3 and 0.5 give 0.5. With none the
    // vignette vanishes.
    float intensity = 0;
    if (_isHunterNear) intensity = std::max(intensity, hunterNearSettings.intensity.Get(_hunterNearRatio));
    if (_isHealthLow) intensity = std::max(intensity, lowHealthSettings.intensity.Get(_healthLowRatio));
    if (_isInvisible) intensity = std::max(intensity, invisibilitySettings.intensity.Get(1));
    return intensity;
}

Color PostProcessingController::VignetteColor() const {
    const Color hunter = hunterNearSettings.color;
    const Color invisible = invisibilitySettings.color;
    const Color hurt = lowHealthSettings.color;
    // The first match decides, so the order matters: a near hunter that has selected the player
    // hides the colour of invisibility.
    if (_isHunterNear && _selectedByHunter) return Mix(hunter, hurt);
    if (_isInvisible && _isHealthLow) return Mix(invisible, hurt);
    if (_selectedByHunter) return hurt;
    if (_isInvisible) return _isHunterNear ? Mix(hunter, invisible) : invisible;
    return hunter;
}

}  // namespace keyhole::characters
