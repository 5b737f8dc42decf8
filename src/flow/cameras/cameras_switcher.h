#pragma once

#include "flow/cameras/cameras_holder.h"

namespace keyhole::flow {

/// Shows one of the game's views at a time.
class CamerasSwitcher : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override { field("deactivateAllOnStart", deactivateAllOnStart); }
    void Inject(engine::Injector& inject) override { inject(_holder); }
    void Initialize();

    /// A name that no camera has leaves none shown.
    void Switch(CameraName name);
    /// For setting its targets before switching to it; none for a name that no camera has.
    engine::VirtualCamera* GetCamera(CameraName name) const;
    void HideCameras(const std::vector<CameraName>& names);
    void HideCamera(CameraName name);

    bool deactivateAllOnStart = true;

private:
    CamerasHolder* _holder = nullptr;
    Ref<VirtualCamera> _currentCamera;
};

}  // namespace keyhole::flow
