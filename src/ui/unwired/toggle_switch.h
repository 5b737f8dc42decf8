/*
 * Declares a two-state switch and the colour pairs it blends between. IsOn changes at the moment
 * of the click, while the picture catches up through a tween.
 */
#pragma once

#include "core/values/ranges.h"
#include "engine/widgets/widgets.h"

namespace keyhole::ui {

struct ToggleColors {
    void Fields(engine::FieldVisitor& field) {
        field("Background", Background);
        field("Handle", Handle);
    }

    Color Background;
    Color Handle;
};

/// A switch whose handle slides and whose colours blend.
class ToggleSwitch : public engine::Widget, public engine::PointerHandler {
public:
    void Fields(engine::FieldVisitor& field) override;

    void AddListener(std::function<void(bool)> function) { onValueChanged.Add(this, std::move(function)); }
    void OnPointerClick(const PointerEvent& event) override;

    Event<bool> onValueChanged;
    // Assigning this directly neither raises the event nor redraws the switch; those happen on a
    // click.
    bool IsOn = false;
    float duration = 0.2f;  ///< Of a full sweep.
    core::FloatRange handleMoveBounds;
    ToggleColors onColors;
    ToggleColors offColors;
    Ref<Image> backgroundImage;
    Ref<Image> handleImage;

private:
    // Jumps to the starting state, without a slide and without telling the listeners.
    void OnCreated() override { Show(IsOn ? 1 : 0); }
    void Show(float time);

    Tween _animation;
    // Where the picture is between off (0) and on (1); it lags behind IsOn during a slide, and the
    // next slide starts from it.
    float _currentAnimationTime = 0;
};

}  // namespace keyhole::ui
