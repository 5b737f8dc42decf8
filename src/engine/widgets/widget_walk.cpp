/*
 * Walks an object tree depth first, handing down the combined effect of groups and masks, and uses
 * that walk to measure what is painted.
 */
#include "engine/widgets/widget_walk.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"

namespace keyhole::engine {

// The state is taken by value, so what a group or mask changes reaches its descendants but not its
// siblings.
void WalkWidgets(Object& root, WidgetState state, const std::function<void(Object&, const WidgetState&)>& visit) {
    if (!root.IsActive()) return;
    ForEachEnabled<CanvasGroup>(root, [&state](const CanvasGroup& group) {
        // Nested groups multiply: 0.5 inside 0.5 leaves 0.25.
        state.alpha *= Clamp01(group.alpha);
        state.takesTouches &= group.takesTouches;
        state.interactable &= group.interactable;
    });
    ForEachEnabled<Mask>(
        root, [&state](const Mask& mask) { state.clip = state.clip.Intersection(mask.GetRect().ScreenRect()); });
    // The parent comes before its children because they are drawn over it.
    visit(root, state);
    for (const auto& child : root.Children()) WalkWidgets(*child, state, visit);
}

Rect PaintedBounds(Object& root) {
    constexpr float kFaintest = 0.01f;
    // Starting from no box, rather than an empty one, keeps a stray corner out of the union.
    std::optional<Rect> bounds;
    // The walk starts from a fresh state, so groups above `root` do not count, and the clip is not
    // applied to the bounds.
    WalkWidgets(root, {}, [&bounds](Object& object, const WidgetState& state) {
        ForEachEnabled<Graphic>(object, [&](Graphic& graphic) {
            if (state.alpha * graphic.color.a <= kFaintest) return;
            const Rect painted = graphic.PaintedRect();
            if (painted.IsEmpty()) return;
            bounds = bounds ? bounds->Union(painted) : painted;
        });
    });
    return bounds.value_or(Rect{});
}

}  // namespace keyhole::engine
