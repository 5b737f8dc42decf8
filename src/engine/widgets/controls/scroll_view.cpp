/*
 * Moves a content rectangle with a finger and keeps it going afterwards. Drags add up in
 * `_dragged` as if there were no ends, and the content is placed there with the overshoot
 * shortened. OnLateFrame then measures how far the content really moved, learns the speed from
 * that during a drag, and leaves the motion to Coast once nothing is held.
 */
#include "engine/widgets/controls/scroll_view.h"

#include "engine/time/time.h"

namespace keyhole::engine {

namespace {

constexpr float kStretch = 0.35f;  ///< How much of a drag beyond the ends is followed.
constexpr float kSpringRate = 12;
constexpr float kBrakeRate = 25;
constexpr float kVelocityRate = 20;
constexpr float kRestingSpeed = 2;

// The share of a gap to close in this time. Several short frames close as much as one long one:
// rate 12 over 1/60 s closes 18%.
float Approach(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

}  // namespace

void ScrollView::Fields(FieldVisitor& field) {
    field.Required("content", content);
    field("horizontal", horizontal);
    field("vertical", vertical);
    field("decelerationRate", decelerationRate);
}

void ScrollView::OnEnabled() {
    velocity = Vec2(0);
    _lastPosition = content->AnchoredPosition();
}

void ScrollView::OnPointerDown(const PointerEvent& /*event*/) {
    _pressed = true;
    velocity = Vec2(0);
}

void ScrollView::OnDragBegan(const PointerEvent& /*event*/) {
    _dragging = true;
    _lastPosition = content->AnchoredPosition();
    // Undoes the shortening in OnDrag, so that content caught beyond an end doesn't jump: 35
    // beyond becomes 100 here, which OnDrag turns back into 35.
    _dragged = _lastPosition - WayBack(_lastPosition) * (1 / kStretch - 1);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    _dragged += (GetRect().ToLocal(event.position) - GetRect().ToLocal(event.position - event.delta)) * Axes();
    content->SetAnchoredPosition(_dragged + WayBack(_dragged) * (1 - kStretch));
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::RealDelta();
    if (seconds <= 0) return;
    if (!IsHeld()) Coast(seconds);
    const Vec2 position = content->AnchoredPosition();
    const Vec2 moved = position - std::exchange(_lastPosition, position);
    if (_dragging) velocity = glm::mix(velocity, moved / seconds, Approach(kVelocityRate, seconds));
    if (moved != Vec2(0)) ValueChanged.Raise();
}

void ScrollView::Coast(float seconds) {
    const Vec2 position = content->AnchoredPosition();
    const Vec2 wayBack = WayBack(position);
    // Beyond an end the speed dies much faster, so that the spring soon wins.
    velocity *= wayBack == Vec2(0) ? std::pow(decelerationRate, seconds) : 1 - Approach(kBrakeRate, seconds);
    if (glm::length(velocity) < kRestingSpeed) velocity = Vec2(0);
    const Vec2 step = velocity * seconds + wayBack * Approach(kSpringRate, seconds);
    if (step != Vec2(0)) content->SetAnchoredPosition(position + step);
}

Vec2 ScrollView::WayBack(Vec2 position) {
    const Rect view = GetRect().ScreenRect();
    const Rect shown = content->ScreenRect();
    const Vec2 scale = glm::max(Vec2(GetTransform().WorldScale()), 1e-6f);
    // Content that is smaller than the view counts as filling it, grown around its pivot.
    const Vec2 lack = glm::max(view.Size() - shown.Size(), 0.0f);
    const Rect filled = Rect{shown.min - lack * content->Pivot(), shown.max + lack * (1.0f - content->Pivot())}.Moved(
        (position - content->AnchoredPosition()) * scale);
    // A gap at the low end gives a negative move, one at the high end a positive: a view of 0 to
    // 100 over content of 20 to 220 gives -20.
    return (glm::min(view.min - filled.min, 0.0f) + glm::max(view.max - filled.max, 0.0f)) / scale * Axes();
}

}  // namespace keyhole::engine
