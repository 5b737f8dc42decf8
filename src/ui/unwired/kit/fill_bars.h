#pragma once

#include "engine/engine.h"
#include "engine/widgets/widgets.h"

namespace keyhole::ui {

/// An image that fills toward a value at a steady speed.
class FillBar : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void UpdateFill(float value);
    void UpdateFillColor(Color color) { fill->color = color; }
    void Reset();
    Vec2 FillSize() const { return fill->GetRect().Size(); }

    float fillSpeed = 1;
    Ref<Image> fill;

private:
    void OnCreated() override { Reset(); }
    void OnFrame() override;

    bool _isActive = false;
    float _targetFillValue = 0;
};

/// The level numbers at the two ends of a bar; either label may be missing.
class ProgressLevels : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void SetText(int current);

    Ref<Label> currentLevelText;
    Ref<Label> nextLevelText;
};

/// The FillBar and the optional ProgressLevels on its object, as one widget.
class ProgressBar : public engine::Component {
public:
    void UpdateFill(float percent) { Ref(GetComponent<FillBar>())->UpdateFill(percent); }
    void UpdateLevels(int current);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    void Reset() { Ref(GetComponent<FillBar>())->Reset(); }
};

}  // namespace keyhole::ui
