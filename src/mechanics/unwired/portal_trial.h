#pragma once

#include "engine/engine.h"

namespace keyhole::engine {
class VirtualCamera;
}

namespace keyhole::mechanics {

class Portal;
class PortalCamera;

/// For trying out a portal while building it: Up flies into its entrance, and Down along the camera's spline.
class PortalsTransitionTest : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;
    /// Flies out at the other end, and gives the view back to the hands there.
    void FinishTransition();

    Ref<engine::VirtualCamera> _playerCamera;
    Ref<PortalCamera> _portalCamera;
    Ref<Portal> _currentPortal;
    Ref<engine::Object> hands;

private:
    void OnFrame() override;
    void FlyIn();
    void FlyAlong();
    void Arrive();
};

}  // namespace keyhole::mechanics
