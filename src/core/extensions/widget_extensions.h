/*
 * Sets one axis of a widget's anchored position or size, and maps world points onto a canvas.
 */
#pragma once

#include "engine/engine.h"
#include "engine/render/cameras/camera.h"
#include "engine/widgets/widgets.h"

namespace keyhole::core {

struct RectTransformExtension {
    static void SetAnchoredX(RectTransform& rect, float x) { rect.SetAnchoredPosition({x, rect.AnchoredPosition().y}); }
    static void SetAnchoredY(RectTransform& rect, float y) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, y}); }
    static void SetSizeDeltaX(RectTransform& rect, float x) { rect.SetWidth(x); }
    static void SetSizeDeltaY(RectTransform& rect, float y) { rect.SetHeight(y); }
};

struct CameraExtension {
    /// From the canvas's pivot.
    static Vec2 WorldToCanvasPosition(const engine::Camera& camera, RectTransform& canvas, Vec3 position) {
        // A viewport point of (0.75, 0.5) with pivot (0.5, 0.5) and size (1000, 600) gives (250,
        // 0). Nothing is clamped, so points out of view land outside the canvas.
        return (Vec2(camera.WorldToViewportPoint(position)) - canvas.Pivot()) * canvas.Size();
    }
};

}  // namespace keyhole::core
