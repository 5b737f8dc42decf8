/*
 * Decides which world canvases may be read. In the Output phase, Run() has Place() turn the listed
 * canvases into boxes on the screen, sorts them by priority and depth, and tests each against the
 * screen's widgets, the boxes from KeepClear() and the labels accepted before it. The outcome
 * becomes the canvas's fade, which WorldCanvas::Submit() reads. Canvases are held by bare pointer,
 * so each must be removed before it is destroyed; its OnDisabled() does that.
 */
#include "engine/widgets/world_labels.h"

#include <algorithm>

#include "engine/platform/input.h"
#include "engine/render/cameras/camera.h"
#include "engine/scene/world.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/widget_system.h"
#include "engine/widgets/world_canvas.h"

namespace keyhole::engine {

namespace {

// At 60 frames a second a step is 0.1, so a label takes ten frames to come in fully.
constexpr float kFadesPerSecond = 6;
constexpr float kFaintest = 0.05f;
/// A widget larger than this share of the screen is a backdrop, not something to keep clear.
constexpr float kLargestWidget = 0.3f;
/// One smaller than this share, such as the aiming dot, would only make a label blink as it passes.
constexpr float kSmallestWidget = 1.0f / 4000;

/// The box around a rectangle of one space after a matrix takes it to another.
Rect Bound(const Mat4& matrix, const Rect& rect) {
    // Starts inside out, so that the first corner replaces both ends.
    Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
    // All four corners are needed, since after a rotation the extremes may come from the other
    // two.
    for (const Vec2& corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
        const Vec2 point(matrix * Vec4(corner, 0, 1));
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

Rect Union(const Rect& a, const Rect& b) {
    // An empty side is skipped rather than merged, or its coordinates would stretch the result.
    return a.IsEmpty() ? b : b.IsEmpty() ? a : Rect{glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

/// A canvas as the screen shows it now.
struct Placed {
    WorldCanvas* canvas;
    Rect rect;
    // Above zero for whatever Place() returns; the smaller depth wins between equal priorities.
    float depth;
};

std::optional<Placed> Place(WorldCanvas& canvas, const Camera& camera, Vec2 screen) {
    const Transform& transform = canvas.GetTransform();
    const Vec3 point = camera.WorldToScreenPoint(transform.Position());
    const Vec3 size = transform.WorldScale();
    // Besides what lies behind the camera, this turns away a scale of zero on any axis, whose
    // matrix could not be inverted below.
    if (point.z <= 0 || size.x * size.y * size.z == 0) return std::nullopt;
    // One world unit along the camera's up keeps the same depth, so its length on the screen is
    // the number of pixels for a unit there.
    const Vec3 above = camera.WorldToScreenPoint(transform.Position() + camera.GetTransform().Up());
    const float scale = size.y * canvas.ScreenScale(glm::length(Vec2(above - point)), screen.y);

    Rect painted;
    // Measuring in the canvas's own space leaves out its position, turn and scale; the scale comes
    // back through size.y.
    const Mat4 toCanvas = glm::inverse(transform.Matrix());
    WalkWidgets(canvas.GetObject(), {}, [&](Object& object, const WidgetState& state) {
        ForEachEnabled<Graphic>(object, [&](Graphic& graphic) {
            if (state.alpha * graphic.color.a < kFaintest) return;
            painted = Union(painted, Bound(toCanvas * object.GetTransform().Matrix(), graphic.PaintedArea()));
        });
    });
    if (painted.IsEmpty()) return std::nullopt;
    // With scale 0.5 and the canvas at (640, 360), a painted box from (-100, -20) to (100, 20)
    // becomes (590, 350) to (690, 370).
    return Placed{&canvas, {Vec2(point) + painted.min * scale, Vec2(point) + painted.max * scale}, point.z};
}

}  // namespace

WorldLabels::WorldLabels(World& world) : _world(world) {
    world.Use<WidgetSystem>();  // so that it runs after the layout
}

std::vector<Rect> WorldLabels::ScreenWidgets() {
    const Vec2 screen = ScreenSize();
    std::vector<Rect> covered;
    GetWidgets().Walk([&](Object& object, const WidgetState& state) {
        ForEachEnabled<Graphic>(object, [&](Graphic& graphic) {
            if (state.alpha * graphic.color.a < kFaintest) return;
            // Only the part left by the clip counts, so a widget scrolled out of its frame blocks
            // nothing.
            const Rect rect = graphic.PaintedRect().Intersection(state.clip);
            const float share = rect.Width() * rect.Height() / (screen.x * screen.y);
            // On a 1920 by 1080 screen the lower bound is about 518 square pixels: a 20 by 20 dot
            // is passed over, a 30 by 30 icon is kept.
            if (!rect.IsEmpty() && share >= kSmallestWidget && share <= kLargestWidget) covered.push_back(rect);
        });
    });
    return covered;
}

void WorldLabels::Run(Phase phase) {
    if (phase != Phase::Output) return;
    // Taken before the early returns, so that the boxes last for one Output phase even when there
    // is no canvas or camera.
    const std::vector<Rect> keptClear = std::exchange(_keptClear, {});
    if (_canvases.empty()) return;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec2 screen = ScreenSize();
    std::vector<Placed> placed;
    for (WorldCanvas* canvas : _canvases) {
        if (auto place = Place(*canvas, *camera, screen)) placed.push_back(*place);
    }
    // Priority outranks distance, and a stable sort leaves full ties in the order the canvases
    // were added, so equal labels do not swap places from frame to frame.
    std::ranges::stable_sort(placed, [](const Placed& a, const Placed& b) {
        return a.canvas->priority != b.canvas->priority ? a.canvas->priority > b.canvas->priority : a.depth < b.depth;
    });

    std::vector<Rect> widgets = ScreenWidgets();
    widgets.insert(widgets.end(), keptClear.begin(), keptClear.end());
    std::vector<Rect> readable;
    std::vector<std::pair<WorldCanvas*, float>> targets;
    for (const Placed& label : placed) {
        const auto covers = [&label](const Rect& other) { return Overlap(label.rect, other); };
        const bool isClear = std::ranges::none_of(widgets, covers) && std::ranges::none_of(readable, covers) &&
                             std::ssize(readable) < kMostReadable;
        // Only accepted labels claim room. One refused for touching a widget does not block those
        // behind it, nor use up one of the four places.
        if (isClear) readable.push_back(label.rect);
        targets.emplace_back(label.canvas, isClear ? 1 : 0);
    }

    const float step = kFadesPerSecond * _world.GetClock().realDelta;
    // Goes through all the listed canvases, not just the placed ones, so that those missing from
    // targets are set to 0 as well.
    for (WorldCanvas* canvas : _canvases) {
        const auto target = std::ranges::find(targets, canvas, &std::pair<WorldCanvas*, float>::first);
        // One out of sight comes in fading, in case it lands where it must not be read; one that must not be read
        // goes at once.
        const bool isHidden = target == targets.end() || target->second == 0;
        canvas->fade = isHidden ? 0 : MoveTowards(canvas->fade, target->second, step);
    }
}

std::vector<std::pair<WorldCanvas*, Rect>> WorldLabels::OnScreen() const {
    std::vector<std::pair<WorldCanvas*, Rect>> shown;
    const Camera* camera = Camera::Main();
    // Without a camera the loop runs over an empty list, so camera is never dereferenced when
    // null. Results keep the order in which canvases were added.
    for (WorldCanvas* canvas : camera ? _canvases : std::vector<WorldCanvas*>{}) {
        if (const auto place = Place(*canvas, *camera, ScreenSize())) shown.emplace_back(canvas, place->rect);
    }
    return shown;
}

}  // namespace keyhole::engine
