#pragma once

#include "engine/engine.h"
#include "engine/widgets/widgets.h"

namespace keyhole::ui {

/// Activates an object when the game is started with --dev.
class DeveloperOnly : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override { field.Required("screens", screens); }

    Ref<engine::Object> screens;

private:
    void OnStart() override { screens->SetActive(engine::GetWorld().Options().developer); }
};

/// Shows the frames a second in the label beside it.
class FpsCounter : public engine::Component {
private:
    static constexpr float kRefreshSeconds = 0.5f;

    void OnFrame() override {
        ++_frames;
        _seconds += Time::RealDelta();
        if (_seconds < kRefreshSeconds) return;
        Ref(GetComponent<Label>())->text = fmt::format("{:.0f} FPS", _frames / _seconds);
        _frames = _seconds = 0;
    }

    float _frames = 0;
    float _seconds = 0;
};

}  // namespace keyhole::ui
