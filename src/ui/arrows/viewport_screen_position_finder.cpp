#include "ui/arrows/viewport_screen_position_finder.h"

#include "engine/platform/input.h"
#include "engine/render/cameras/camera.h"
#include "ui/arrows/screen_space.h"

namespace keyhole::ui {

namespace {

/// Within this many degrees of straight ahead, a target that is out of view lies above or below it.
constexpr float kAheadAngle = 20;
constexpr float kGlideSpeed = 15;

/// The viewport point on the border for a target that is out of view.
Vec2 BorderPoint(Vec3 toTarget, Vec3 forward, Vec3 viewport) {
    using engine::Clamp01;
    const float leftward = engine::SignedAngle(engine::Normalized(toTarget), forward, engine::kUp);
    if (leftward >= kAheadAngle) {
        const float behind = Clamp01((leftward - 90) / 90);
        // The target's elevation is taken in the viewer's own frame, so that it is the same whichever way they face.
        const Vec3 ahead = engine::Flat(forward);
        const float along = std::max(glm::dot(toTarget, engine::Normalized(ahead)), 0.0f);
        const float below =
            engine::SignedAngle({along, toTarget.y, 0}, {glm::length(ahead), forward.y, 0}, engine::kForward);
        return {0.5f * behind, viewport.z < 0 ? 0.5f - 0.5f * behind : 1 - Clamp01((below + 90) / 180)};
    }
    if (leftward <= -kAheadAngle) {
        const float beside = Clamp01((leftward + 180) / 90);
        return {0.5f + 0.5f * beside, 0.5f * beside};
    }
    const bool isAbove = viewport.z > 0 ? viewport.y > 0.5f : toTarget.y > 0;
    return {viewport.z > 0 ? Clamp01(viewport.x) : 0.5f, isAbove ? 1 : 0};
}

}  // namespace

DirectionArrowPlaceData ViewportScreenPositionFinder::GetPlaceData(const engine::Transform& from, Vec3 targetPosition,
                                                                   Vec3 prevPos) const {
    const Vec3 viewport = Ref(engine::Camera::Main())->WorldToViewportPoint(targetPosition);
    if (viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1 && viewport.z > 0) {
        return {ToScreen(targetPosition), -engine::kUp, true};
    }

    const Vec2 border = BorderPoint(targetPosition - from.Position(), from.Forward(), viewport);
    Vec3 position = GetClampedPosition({border, 0}) * Vec3(engine::ScreenSize(), 0);
    if (engine::SquaredLength(prevPos) >= 1e-10f)
        position = engine::Lerp(prevPos, position, Time::Delta() * kGlideSpeed);
    return {position, position - ScreenCenter(), false};
}

Vec3 ViewportScreenPositionFinder::GetClampedPosition(Vec3 viewportPosition) const {
    return {glm::min(glm::max(Vec2(viewportPosition), boundsPercent.min), 1.0f - boundsPercent.max),
            viewportPosition.z};
}

bool ViewportScreenPositionFinder::Clamp(Vec3 position, Vec3& result) const {
    return ClampToMargins(boundsPercent, position, result);
}

Vec3 ViewportScreenPositionFinder::ClampBounds(Vec3 position) const {
    const Vec3 half((1.0f - boundsPercent.min - boundsPercent.max) * engine::ScreenSize() / 2.0f, 0);
    return glm::clamp(position, ScreenCenter() - half, ScreenCenter() + half);
}

}  // namespace keyhole::ui
