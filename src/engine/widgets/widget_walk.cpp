#include "engine/widgets/widget_walk.h"

#include "engine/widgets/canvas.h"

namespace keyhole::engine {

void WalkWidgets(Object& root, WidgetState state, const std::function<void(Object&, const WidgetState&)>& visit) {
    if (!root.IsActive()) return;
    ForEachEnabled<CanvasGroup>(root, [&state](const CanvasGroup& group) {
        state.alpha *= Clamp01(group.alpha);
        state.takesTouches &= group.takesTouches;
        state.interactable &= group.interactable;
    });
    ForEachEnabled<Mask>(
        root, [&state](const Mask& mask) { state.clip = state.clip.Intersection(mask.GetRect().ScreenRect()); });
    visit(root, state);
    for (const auto& child : root.Children()) WalkWidgets(*child, state, visit);
}

}  // namespace keyhole::engine
