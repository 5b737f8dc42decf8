#pragma once

#include "engine/engine.h"
#include "engine/widgets/widgets.h"

namespace keyhole::ui {

/// A bar that is filled up to where it is clicked or dragged.
class InputFillBar : public engine::Widget, public engine::DragHandler {
public:
    void Fields(engine::FieldVisitor& field) override;

    /// Calls no one back.
    void SetValue(float value);
    void SetValueChangedCallback(std::function<void(float)> callback) { _valueChangedCallback = std::move(callback); }

    void OnPointerClick(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    Ref<Image> fillImage;
    Ref<engine::Transform> handle;  ///< Optional: a child of the fill that rides on its end.

private:
    std::function<void(float)> _valueChangedCallback;
};

}  // namespace keyhole::ui
