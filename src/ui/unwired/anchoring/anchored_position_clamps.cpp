/*
 * Limits how far an element may sit from its canvas centre, and converts viewport, screen and
 * world points to positions measured from that centre. The clamps keep the direction and shorten
 * only the distance.
 */
#include "ui/unwired/anchoring/anchored_position_clamps.h"

#include "engine/platform/input.h"
#include "engine/render/cameras/camera.h"

namespace keyhole::ui {

void BoundsAnchoredPositionClamp::Fields(engine::FieldVisitor& field) {
    field("padding", padding);
    field("liveBoundsUpdate", liveBoundsUpdate);
}

void BoundsAnchoredPositionClamp::Initialize(RectTransform& canvas) {
    _canvas = &canvas;
    // Padding is in pixels for both sides together: a 1920 wide screen, padding 120 and scale 1.5
    // give 1800 / 3 = 600.
    _halfSize = (engine::ScreenSize() - padding) / (2 * canvas.GetTransform().LocalScale().x);
}

Vec3 BoundsAnchoredPositionClamp::Clamp(RectTransform& rectTransform) {
    if (liveBoundsUpdate) Initialize(*_canvas);
    const Vec2 position = rectTransform.AnchoredPosition();
    const Vec2 beyond = glm::abs(position) / _halfSize;
    // With half size (600, 300), position (900, 150) exceeds by 1.5 and becomes (600, 100). The
    // 1.0 leaves inner points unmoved.
    return {position / std::max({1.0f, beyond.x, beyond.y}), 0};
}

Vec3 RadiusAnchoredPositionClamp::Clamp(RectTransform& rectTransform) {
    return engine::MoveTowards({}, {rectTransform.AnchoredPosition(), 0}, radius * _scale);
}

Vec3 WW::ViewportToCanvasPosition(RectTransform& canvas, Vec3 viewport) {
    // On an 800 by 600 canvas, viewport (0.75, 0.5) gives (200, 0).
    return {(Vec2(viewport) - 0.5f) * canvas.Size(), 0};
}

Vec3 WW::ScreenToCanvasPosition(RectTransform& canvas, Vec3 screen) {
    return ViewportToCanvasPosition(canvas, {Vec2(screen) / engine::ScreenSize(), 0});
}

Vec3 WW::WorldToCanvasPosition(RectTransform& canvas, Vec3 world, const engine::Camera* camera) {
    return ViewportToCanvasPosition(canvas, Ref(camera ? camera : engine::Camera::Main())->WorldToViewportPoint(world));
}

}  // namespace keyhole::ui
