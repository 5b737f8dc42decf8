#pragma once

#include "engine/engine.h"

namespace keyhole::core {
struct GameplayEvents;
}

namespace keyhole::engine {
class Image;
}

namespace keyhole::ui {

/// The progress of the repair under way. It shows and hides itself.
class RepairFillView : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Inject(engine::Injector& inject) override { inject(_events); }

    void Initialize();
    void Show();
    void Hide();

    Ref<engine::Image> fill;
    Ref<engine::Object> processingContainer;
    Ref<engine::Object> doneText;

private:
    void ShowDone();

    core::GameplayEvents* _events = nullptr;
    Tween _hideLater;
};

}  // namespace keyhole::ui
