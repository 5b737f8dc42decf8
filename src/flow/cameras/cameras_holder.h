#pragma once

#include "engine/engine.h"
#include "engine/render/cameras/virtual_camera.h"
#include "flow/cameras/camera_name.h"

namespace keyhole::flow {

/// Gives one of the engine's virtual cameras its name. In content it is `NamedCamera`.
class VirtualCamera : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override {
        field("name", name);
        field.Required("Camera", Camera);
    }

    CameraName Name() const { return name; }

    CameraName name = CameraName::Menu;
    Ref<engine::VirtualCamera> Camera;
};

/// The views of the game.
class CamerasHolder : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override { field("cameras", cameras); }

    int Count() const { return static_cast<int>(cameras.size()); }
    VirtualCamera* operator[](int index) const { return cameras.at(index); }
    /// The first of that name, or none.
    VirtualCamera* operator[](CameraName name) const {
        const auto found = std::ranges::find(cameras, name, &VirtualCamera::name);
        return found == cameras.end() ? nullptr : found->Get();
    }

    std::vector<Ref<VirtualCamera>> cameras;
};

}  // namespace keyhole::flow
