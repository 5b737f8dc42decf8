/*
 * Places arrow widgets on the screen for targets in the world. QuestPointer and
 * WorldToUIDirectionConverter work each frame: both project the target with ToScreen, treat a
 * depth of 0 or less as out of view, and use ClampToMargins to hold the widget near the edge.
 * WorldToUIDirectionConverter1 runs after camera updates and leaves the placing to a finder.
 */
#include "ui/unwired/anchoring/arrow_prototypes.h"

#include "engine/platform/input.h"
#include "ui/arrows/screen_space.h"
#include "ui/arrows/viewport_screen_position_finder.h"

namespace keyhole::ui {

void QuestPointer::Fields(engine::FieldVisitor& field) {
    field("targetPosition", targetPosition);
    field("pointer", pointer);
    field("icons", icons);
    field("borderSize", borderSize);
    field("scaleFactor", scaleFactor);
}

void QuestPointer::OnFrame() {
    constexpr float kFullSizeDistance = 10;
    if (!targetPosition) return GetObject().Destroy();
    const Vec3 point = ToScreen(targetPosition->Position());
    for (const auto& icon : icons) icon->SetActive(point.z > 0);
    if (point.z <= 0) return;

    // Turns borderSize into a share of the screen for each axis: 100 on a 2000 by 1000 screen
    // gives margins of 0.05 and 0.1.
    const Vec2 border = borderSize / engine::ScreenSize();
    Vec3 place;
    const bool isAtBorder = ClampToMargins({border, border}, point, place);
    pointer->SetPositionAndRotation({place.x, place.y, 0}, isAtBorder ? UpAlong(place - ScreenCenter()) : Quat());
    // At the border the pointer keeps scale 1. Inside, it shrinks beyond a depth of 10, so a depth
    // of 20 gives half of scaleFactor.
    pointer->SetLocalScale(Vec3(isAtBorder ? 1 : scaleFactor * std::min(kFullSizeDistance / point.z, 1.0f)));
}

void WorldToUIDirectionConverter::Fields(engine::FieldVisitor& field) {
    field("from", from);
    field("target", target);
    field("arrow", arrow);
    field("boundsPercent", boundsPercent);
}

bool WorldToUIDirectionConverter::InView(Vec3 position) {
    return IsOnScreen(position);
}

bool WorldToUIDirectionConverter::TryClampPosition(Vec3 position, Vec3& result) const {
    return ClampToMargins(boundsPercent, position, result);
}

void WorldToUIDirectionConverter::Place(float height) const {
    const Vec3 point = ToScreen(target->Position());
    if (point.z > 0 && InView(point)) {
        return arrow->SetPositionAndRotation(ToScreen(engine::Flat(target->Position()) + engine::kUp * height),
                                             UpAlong(-engine::kUp));
    }
    Vec3 place;
    TryClampPosition(point, place);
    // Reads the target in from's own axes and lays x and z on the screen as x and y: 3 along x and
    // 4 along z turn the arrow along (3, 4).
    const Vec3 local = from->InverseTransformPoint(target->Position());
    arrow->SetPositionAndRotation(place, UpAlong({local.x, local.z, 0}));
}

void WorldToUIDirectionConverter::OnFrame() {
    Place(5);
    Log::Info("({:.2f}, {:.2f})", arrow->Position().x, arrow->Position().y);
}

void WorldToUIDirectionConverter1::Fields(engine::FieldVisitor& field) {
    field("from", from);
    field("target", target);
    field("arrow", arrow);
}

void WorldToUIDirectionConverter1::Follow() {
    const auto place = Ref(GetComponent<ViewportScreenPositionFinder>())->GetPlaceData(*from, *target, {});
    arrow->SetPositionAndRotation(place.Position, UpAlong(place.Direction));
}

}  // namespace keyhole::ui
