/*
 * Keeps widgets over world points by projecting them with ToScreen. The CameraFollower subclasses
 * do so in Follow, which runs after a camera update while the component is enabled.
 * EntitiesIndicatorFinder does so in the late frame for its listed entities, which share
 * indicatorViewTemplate as their marker.
 */
#include "ui/unwired/anchoring/world_snapping.h"

#include "engine/render/cameras/camera.h"
#include "engine/render/cameras/virtual_camera.h"
#include "ui/arrows/screen_space.h"

namespace keyhole::ui {

void CameraFollower::OnEnabled() {
    // The callback holds this, so OnDisabled has to end the subscription. Follow is skipped while
    // there is no main camera.
    _cameraUpdated = engine::CameraUpdated().Subscribe([this] {
        if (engine::Camera::Main()) Follow();
    });
}

void SnapUiToWorldPoint::Fields(engine::FieldVisitor& field) {
    field("ui", ui);
    field("snapPoint", snapPoint);
    field("scaleOffsetByCanvas", scaleOffsetByCanvas);
    field("canvas", canvas);
    field("offset", offset);
}

void SnapUiToWorldPoint::Follow() {
    // The offset is added after projection, so it is in screen units: 10 becomes 15 on a canvas
    // scaled by 1.5.
    const float scale = scaleOffsetByCanvas ? canvas->LocalScale().y : 1;
    if (snapPoint) (ui ? *ui : GetTransform()).SetPosition(ToScreen(snapPoint->Position()) + offset * scale);
}

void SnapUiToWorldPosition::Fields(engine::FieldVisitor& field) {
    field("ui", ui);
    field("snapPosition", snapPosition);
}

void SnapUiToWorldPosition::Follow() {
    (ui ? *ui : GetTransform()).SetPosition(ToScreen(snapPosition));
}

void EntitiesIndicatorFinder::Fields(engine::FieldVisitor& field) {
    field("entityVisibilityCheckBounds", entityVisibilityCheckBounds);
    field("indicatorViewTemplate", indicatorViewTemplate);
    field("Clamp", Clamp);
    field("toAdd", toAdd);
}

void EntitiesIndicatorFinder::AddEntity(engine::Transform& entity) {
    // Erasing first keeps an entity from being listed twice; adding it again moves it to the end.
    std::erase(_entities, &entity);
    _entities.emplace_back(&entity);
}

void EntitiesIndicatorFinder::RemoveEntity(engine::Transform& entity) {
    if (std::erase(_entities, &entity) > 0 && indicatorViewTemplate) indicatorViewTemplate->GetObject().Destroy();
}

void EntitiesIndicatorFinder::OnCreated() {
    if (Clamp) Clamp->Initialize(Ref(GetComponentInParent<Canvas>())->GetRect());
    if (toAdd) AddEntity(*toAdd);
}

void EntitiesIndicatorFinder::OnLateFrame() {
    for (const auto& entity : _entities) {
        if (!entity || !indicatorViewTemplate) continue;
        const Vec2 point = Ref(engine::Camera::Main())->WorldToViewportPoint(entity->Position());
        const Vec2 min = entityVisibilityCheckBounds.min;
        const Vec2 max = entityVisibilityCheckBounds.max;
        // A point exactly on a bound counts as outside, so the marker shows there.
        const bool isInside = point.x > min.x && point.x < max.x && point.y > min.y && point.y < max.y;
        indicatorViewTemplate->SetActive(!isInside);
        if (!isInside) indicatorViewTemplate->SetPosition(ToScreen(entity->Position()));
    }
}

}  // namespace keyhole::ui
