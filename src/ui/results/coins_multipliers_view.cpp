/*
 * Swings an arrow back and forth and turns its place into a multiplier. Initialize collects the
 * zones, Activate starts an endless tween, and each step of it moves the arrow, asks GetMultiplier
 * which zone is under it, and writes the product to the label. The arrow's position is the only
 * record of the current multiplier, so a paused swing keeps its result.
 */
#include "ui/results/coins_multipliers_view.h"

#include "engine/platform/input.h"

namespace keyhole::ui {

bool MultiplierZonePart::Contains(Vec3 position) const {
    // Only x is compared, so height does not matter. With zones 0 to 100 and 100 to 200, a point
    // at 100 belongs to the second alone.
    const engine::Rect zone = GetRect().ScreenRect();
    return zone.min.x <= position.x && position.x < zone.max.x;
}

void CoinsMultipliersView::Fields(engine::FieldVisitor& field) {
    field("moveDuration", moveDuration);
    field("ease", ease);
    field.Required("rewardText", rewardText);
    field.Required("arrow", arrow);
    field.Required("moveBounds", moveBounds);
}

void CoinsMultipliersView::Activate() {
    ReadBounds();
    _moveAnimation.Kill();
    const auto swing = [this](float x) {
        PutArrow(x);
        // Reads _reward at each step, so a later UpdateReward joins the running swing. A reward of
        // 50 over a zone of 3 shows 150.
        rewardText->text = std::to_string(GetMultiplier() * _reward);
    };
    _moveAnimation = tween::Value(this, _moveBounds.min, _moveBounds.max, moveDuration, swing)
                         .SetEase(ease)
                         .SetLoops(Tween::kForever, engine::LoopType::Yoyo);
}

void CoinsMultipliersView::UpdateReward(int reward) {
    _reward = reward;
    rewardText->text = std::to_string(reward);
}

int CoinsMultipliersView::GetMultiplier() const {
    for (const MultiplierZonePart* zone : _zones) {
        if (zone->Contains(arrow->GetTransform().Position())) return zone->multiplier;
    }
    return 1;
}

void CoinsMultipliersView::OnFrame() {
    using engine::Key;
    const engine::Input& input = engine::GetInput();
    if (input.WasPressed(Key::Space)) ReadBounds();
    if (input.WasPressed(Key::Right)) PutArrow(_moveBounds.max);
    if (input.WasPressed(Key::Left)) PutArrow(_moveBounds.min);
    if (input.WasPressed(Key::Down)) Activate();
    if (input.WasPressed(Key::Q) && !_zones.empty()) InspectFirstZone();
}

void CoinsMultipliersView::ReadBounds() {
    // These are local to moveBounds, the arrow's parent, and so fit the local x that PutArrow
    // sets.
    _moveBounds = {moveBounds->LocalRect().min.x, moveBounds->LocalRect().max.x};
}

void CoinsMultipliersView::PutArrow(float x) {
    arrow->GetTransform().SetLocalPosition({x, arrow->GetTransform().LocalPosition().y, 0});
}

void CoinsMultipliersView::InspectFirstZone() {
    const engine::Rect zone = _zones.front()->GetRect().ScreenRect();
    PutArrow(moveBounds->ToLocal(zone.min).x);
    Log::Info("Arrow at {}; the first zone at {}, {} wide, from {} to {}", arrow->GetTransform().Position().x,
              zone.Center().x, zone.Width(), zone.min.x, zone.max.x);
}

}  // namespace keyhole::ui
