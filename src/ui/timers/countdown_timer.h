#pragma once

#include "engine/engine.h"

namespace keyhole::engine {
class Label;
}

namespace keyhole::ui {

class CountdownTimerView : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void UpdateText(std::string value);
    void UpdateColor(Color color);

    Ref<engine::Label> valueText;
    bool animate = false;  ///< Each new text shrinks from `maxScale`.
    float maxScale = 1;
    float scaleDuration = 0;
    Curve scaleEase;

private:
    Tween _scaling;
};

/// Counts whole seconds of game time: from N it shows N - 1 at once, and finishes a second after showing 0.
class CountdownTimer : public engine::Component {
public:
    using TimeFormat = std::function<std::string(int seconds)>;

    void Fields(engine::FieldVisitor& field) override;

    void Activate(TimeFormat timeFormat) { Activate(time, std::move(timeFormat)); }
    /// Replaces a count that is running.
    void Activate(int duration, TimeFormat timeFormat);
    /// Stops without finishing.
    void Deactivate() { _tick.Stop(); }

    Event<> Finished;
    int time = 0;
    int nearFinishValue = 0;  ///< The shown value at which the warning starts.
    Color defaultColor;
    Color nearFinishColor;
    Ref<CountdownTimerView> view;
    bool isTickSound = false;

private:
    Routine Count(int value, TimeFormat timeFormat);
    void Finish();

    RoutineHandle _tick;
};

}  // namespace keyhole::ui
