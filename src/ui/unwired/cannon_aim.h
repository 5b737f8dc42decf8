#pragma once

#include "engine/engine.h"

namespace keyhole::engine {
class Image;
}

namespace keyhole::ui {

/// The cannon's sight, which lights up over a target.
class CannonAim : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Activate();
    void Deactivate();

    Color deactivatedColor;
    Color activatedColor;
    Ref<engine::Image> aimImage;
};

}  // namespace keyhole::ui
