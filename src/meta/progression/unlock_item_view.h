#pragma once

#include "core/values/ranges.h"
#include "engine/widgets/sprite.h"

namespace keyhole::engine {
class AudioSource;
class Image;
class Label;
}  // namespace keyhole::engine

namespace keyhole::meta {

/// A progression skin's picture, which fills up with the victories toward it.
class UnlockItemView : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Load(engine::Sprite fill, engine::Sprite background, float currentFillAmount);
    void UpdateFillWithAnimation(core::FloatRange range);
    void UpdateValues(float fillAmount);
    /// Never rounded up.
    static std::string FormatPercentValue(float value);
    float TotalAnimationDuration() const { return animationDuration + delayBeforeAnimation; }

    float delayBeforeAnimation = 0.5f;
    float animationDuration = 0.5f;
    Ref<engine::Image> itemBackground;
    Ref<engine::Image> itemFill;
    Ref<engine::Label> progressionText;
    Ref<engine::AudioSource> audioSource;  ///< Plays while it fills.

private:
    Routine Fill(core::FloatRange range);
};

}  // namespace keyhole::meta
