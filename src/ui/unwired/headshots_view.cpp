/*
 * Shows pooled texts at the screen point of a world place, projected once, and lists them so that
 * Clear can return them together.
 */
#include "ui/unwired/headshots_view.h"

#include "core/pool/pool_manager.h"
#include "engine/render/cameras/camera.h"

namespace keyhole::ui {

void HeadshotsView::Fields(engine::FieldVisitor& field) {
    field("headshotText", headshotText);
}

void HeadshotsView::ShowText(Vec3 worldPosition) {
    constexpr float kRise = 0.2f;
    const Vec3 point = Ref(engine::Camera::Main())->WorldToScreenPoint(worldPosition + engine::kUp * kRise);
    // A pushed text may be popped again, and would then be listed twice.
    std::erase_if(_items, [](const auto& text) { return !text || text->IsPushed(); });
    _items.emplace_back(core::PoolManager::Instance->PopOrCreate(headshotText, point, {}, &GetTransform()));
}

void HeadshotsView::Clear() {
    core::PoolManager::Instance->ClearList(_items);
}

}  // namespace keyhole::ui
