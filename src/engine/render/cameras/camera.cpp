/*
 * Enters each enabled camera in the CameraDirector's list and converts points between the world
 * and the screen. Every conversion builds a new View, so it follows the transform, lens and screen
 * size of that moment.
 */
#include "engine/render/cameras/camera.h"

#include "engine/platform/input.h"
#include "engine/render/cameras/virtual_camera.h"
#include "engine/scene/world.h"

namespace keyhole::engine {

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = GetWorld().Use<CameraDirector>()._cameras;
    // The list is in order of enabling, so when the last one is disabled the one before it takes
    // over.
    return cameras.empty() ? nullptr : cameras.back();
}

void Camera::Fields(FieldVisitor& field) {
    field("fieldOfView", lens.fieldOfView);
    field("nearClip", lens.nearClip);
    field("farClip", lens.farClip);
    field("background", background);
    field("directed", directed);
}

View Camera::GetView() const {
    return {GetTransform().Position(), GetTransform().Rotation(), lens, GetInput().ScreenSize()};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    return GetView().WorldToViewport(point);
}
Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    // The factor of 1 leaves the depth as it is.
    return WorldToViewportPoint(point) * Vec3(ScreenSize(), 1);
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const View view = GetView();
    // The point at depth 1 serves only to give the direction from the eye.
    return {view.ViewportToWorld({point, lens.nearClip}), Normalized(view.ViewportToWorld({point, 1}) - view.position)};
}

void Camera::OnEnabled() {
    GetWorld().Use<CameraDirector>()._cameras.push_back(this);
}
void Camera::OnDisabled() {
    std::erase(GetWorld().Use<CameraDirector>()._cameras, this);
}

}  // namespace keyhole::engine
