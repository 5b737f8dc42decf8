/*
 * Keeps the canvases sorted and walks them bottom first to find what a point hits, which controls
 * can be reached and which texts show. In the input phase it hands touches to the router, which
 * comes back through ControlAt to find the control under a new press. Each query gathers its
 * targets afresh, so it sees the tree as it is at that moment. Canvases and layouts are held by
 * plain pointer and must be removed before they are destroyed.
 */
#include "engine/widgets/widget_system.h"

#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/drawing/widget_renderer.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"

namespace keyhole::engine {

namespace {

/// Where a partly covered control is tried, the middle first.
constexpr float kProbes[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
constexpr float kFaintest = 0.01f;

}  // namespace

WidgetSystem::WidgetSystem(World& world) : _input(world.Use<Input>()) {
    world.Use<WidgetRenderer>();
}

void WidgetSystem::Add(Canvas& canvas) {
    // A canvas goes after those of equal order, so the latest added lies on top. The order is read
    // only here: changing it later does not move the canvas.
    _canvases.insert(std::ranges::upper_bound(_canvases, canvas.order, {}, &Canvas::order), &canvas);
}

void WidgetSystem::Run(Phase phase) {
    if (phase == Phase::Input) {
        // The canvases are fitted before touches are routed, since hits are tested against the
        // rectangles on them.
        for (Canvas* canvas : _canvases) canvas->FitScreen();
        _router.DropLostTouches();
        for (const Touch& touch : _input.Touches()) _router.Route(touch);
    } else if (phase == Phase::Output) {
        for (LayoutGroup* layout : _layouts) layout->Arrange();
    }
}

void WidgetSystem::Walk(const std::function<void(Object&, const WidgetState&)>& visit) const {
    const Rect screen{Vec2(0), _input.ScreenSize()};
    for (const Canvas* canvas : _canvases) WalkWidgets(canvas->GetObject(), {screen}, visit);
}

std::vector<WidgetSystem::Target> WidgetSystem::Targets() const {
    std::vector<Target> targets;
    Walk([&targets](Object& object, const WidgetState& state) {
        if (!state.takesTouches) return;
        // Stays empty without an enabled handler, in which case the object is no target and lets
        // touches through. With several handlers, one that is interactable is enough.
        std::optional<bool> interactable;
        ForEachEnabled<PointerHandler>(object, [&interactable](const PointerHandler& handler) {
            interactable = interactable.value_or(false) || handler.IsInteractable();
        });
        if (interactable)
            targets.push_back({&RectTransform::Of(object), state.clip, *interactable && state.interactable});
    });
    return targets;
}

const WidgetSystem::Target* WidgetSystem::TopmostAt(const std::vector<Target>& targets, Vec2 point) {
    // Targets are in drawing order, so the search from the back meets the topmost first. The
    // result points into `targets` and lasts only as long as that list.
    const auto hit = std::find_if(targets.rbegin(), targets.rend(), [point](const Target& target) {
        return target.clip.Contains(point) && target.rect->Contains(point);
    });
    return hit == targets.rend() ? nullptr : &*hit;
}

Object* WidgetSystem::ControlAt(Vec2 screenPoint) const {
    const std::vector<Target> targets = Targets();
    const Target* hit = TopmostAt(targets, screenPoint);
    // A locked control on top still blocks the touch: the search does not go on to what it covers.
    return hit && hit->interactable ? &hit->rect->GetObject() : nullptr;
}

std::vector<ReachableControl> WidgetSystem::ReachableControls() const {
    const std::vector<Target> targets = Targets();
    const auto findPoint = [&targets](const Target& target) -> std::optional<Vec2> {
        const Rect shown = target.rect->ScreenRect().Intersection(target.clip);
        if (!target.interactable || shown.IsEmpty()) return std::nullopt;
        // Up to 25 points are tried, row by row: (0.5, 0.5), then (0.3, 0.5), and so on. A control
        // that shows only between them is not reported.
        for (const float y : kProbes) {
            for (const float x : kProbes) {
                // Compares addresses, so `target` has to be an element of this same list.
                if (TopmostAt(targets, shown.At({x, y})) == &target) return shown.At({x, y});
            }
        }
        return std::nullopt;
    };

    std::vector<ReachableControl> controls;
    for (const Target& target : targets) {
        Object& object = target.rect->GetObject();
        if (const auto point = findPoint(target)) controls.push_back({&object, object.GetName(), *point});
    }
    return controls;
}

std::vector<std::string> WidgetSystem::VisibleTexts() const {
    std::vector<std::string> texts;
    Walk([&texts](Object& object, const WidgetState& state) {
        ForEachEnabled<Label>(object, [&](const Label& label) {
            // Group alpha and label alpha multiply: 0.5 * 0.01 = 0.005 counts as unseen. A
            // horizontal scale of 0 hides the text as well.
            const bool seen = state.alpha * label.color.a > kFaintest && label.GetTransform().WorldScale().x != 0 &&
                              !label.GetRect().ScreenRect().Grown(1).Intersection(state.clip).IsEmpty();
            if (seen && !label.text.empty()) texts.push_back(PlainText(label.text));
        });
    });
    return texts;
}

WidgetSystem& GetWidgets() {
    return GetWorld().Use<WidgetSystem>();
}

}  // namespace keyhole::engine
