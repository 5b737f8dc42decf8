#pragma once

#include "engine/events/event.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/rect_transform.h"

namespace keyhole::engine {

/// Drags `content` inside its own rectangle, lets it coast, and springs it back from beyond its ends. Put a Mask beside
/// it to cut off what sticks out. Others may move the content too.
class ScrollView : public Widget, public DragHandler {
public:
    void Fields(FieldVisitor& field) override;

    /// Whether a finger is on it or dragging it.
    bool IsHeld() const { return _pressed || _dragging; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { _pressed = false; }
    void OnDragBegan(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnded(const PointerEvent& /*event*/) override { _dragging = false; }

    Event<> ValueChanged;  ///< The content has moved in this frame.
    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = false;
    float decelerationRate = 0.05f;  ///< The share of its speed that is left after a second.
    Vec2 velocity{0};                ///< Reference pixels a second.

private:
    void OnEnabled() override;
    void OnLateFrame() override;
    void Coast(float seconds);
    /// The move that would bring the content back within its ends from that position.
    Vec2 WayBack(Vec2 position);
    Vec2 Axes() const { return {horizontal, vertical}; }

    bool _pressed = false;
    bool _dragging = false;
    Vec2 _dragged{0};  ///< Where the finger would have the content, ends aside.
    Vec2 _lastPosition{0};
};

}  // namespace keyhole::engine
