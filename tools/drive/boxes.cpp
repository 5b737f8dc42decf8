/*
 * Lists what is on the screen as boxes, in two passes that fill one vector. The canvases of the
 * world come first, each folded into a single text; then one walk over the screen's widgets adds
 * arrows, controls, fixed widgets and readable labels. The map of named objects is filled with the
 * reachable controls before both passes and grows during the walk, so that a later box can name an
 * earlier one as its holder.
 */
#include "drive/boxes.h"

#include <unordered_map>

#include "engine/platform/input.h"
#include "engine/widgets/widget_system.h"
#include "engine/widgets/widgets.h"
#include "engine/widgets/world_canvas.h"
#include "engine/widgets/world_labels.h"
#include "ui/arrows/arrows_view.h"
#include "ui/round/consumable_counter_view.h"
#include "ui/round/counter_view.h"
#include "ui/round/tasks_view.h"
#include "ui/timers/countdown_timer.h"

namespace keyhole::drive {

namespace {

using engine::Object, engine::Rect;

/// Fainter than this, a text is not read.
constexpr float kReadable = 1.0f / 3;

/// Widgets that stay in their place on the round's screen.
bool IsFixedWidget(const Object& object) {
    return object.GetComponent<ui::TasksView>() || object.GetComponent<ui::CountdownTimerView>() ||
           object.GetComponent<ui::CounterView>() || object.GetComponent<ui::ConsumableCounterView>();
}

// Both corners are rounded before the size is taken, so that two boxes with a common edge still
// share it in whole pixels. From 10.4 to 20.6 gives a left of 10 and a width of 11, not the 10
// that rounding the width itself would give.
std::vector<int> Pixels(const Rect& rect) {
    const Vec2 min = glm::round(rect.min);
    const Vec2 size = glm::round(rect.max) - min;
    return {static_cast<int>(min.x), static_cast<int>(min.y), static_cast<int>(size.x), static_cast<int>(size.y)};
}

}  // namespace

void Box::Fields(engine::FieldVisitor& field) {
    field("name", name);
    if (text) field("text", *text);
    field("rect", rect);
    if (!within.empty()) field("within", within);
}

std::vector<Box> FindBoxes() {
    const engine::WidgetSystem& widgets = engine::GetWidgets();
    std::unordered_map<const Object*, std::string> named;
    for (const auto& control : widgets.ReachableControls()) named[control.object] = control.object->GetName();

    std::vector<Box> boxes;
    // What stands in the world, such as a name tag, lies beneath the screen's widgets and is read as one text.
    for (const auto& [canvas, rect] : engine::GetWorld().Use<engine::WorldLabels>().OnScreen()) {
        std::vector<std::string> texts;
        engine::WalkWidgets(canvas->GetObject(), {}, [&](Object& object, const engine::WidgetState& state) {
            engine::ForEachEnabled<engine::Label>(object, [&](engine::Label& label) {
                // The opacities multiply: a canvas at 0.5 with a label at 0.6 comes to 0.3, under
                // a third, and is left out.
                if (canvas->fade * state.alpha * label.color.a > kReadable && !label.text.empty())
                    texts.push_back(engine::PlainText(label.text));
            });
        });
        const Rect shown = rect.Intersection({Vec2(0), engine::ScreenSize()});
        if (!texts.empty() && !shown.IsEmpty())
            boxes.push_back(
                {canvas->GetObject().GetName(), fmt::format("{}", fmt::join(texts, " ")), Pixels(shown), ""});
    }
    const auto add = [&](Object& object, Rect rect, std::optional<std::string> text) {
        // A text may lie on the very object that it labels.
        std::string within;
        // A text starts the search at its own object, so that the label on a button lies within
        // that button. Anything else starts at its parent, or a control would be found to hold
        // itself.
        for (const Object* above = text ? &object : object.Parent(); above && within.empty(); above = above->Parent()) {
            if (const auto found = named.find(above); found != named.end()) within = found->second;
        }
        // Comes after the search, or a text on an object not yet listed would name itself as its
        // holder.
        named.emplace(&object, object.GetName());
        boxes.push_back({object.GetName(), std::move(text), Pixels(rect), within});
    };
    widgets.Walk([&](Object& object, const engine::WidgetState& state) {
        if (object.GetComponent<ui::ClosestTargetIndicatorView>()) {
            add(object, engine::PaintedBounds(object).Intersection(state.clip), std::nullopt);
        } else if (named.contains(&object) || IsFixedWidget(object)) {
            add(object, engine::RectTransform::Of(object).ScreenRect().Intersection(state.clip), std::nullopt);
        }
        engine::ForEachEnabled<engine::Label>(object, [&](engine::Label& label) {
            // Clipped before the test below, so that a label scrolled wholly out of view has an
            // empty rectangle and gives no box.
            const Rect rect = label.PaintedRect().Intersection(state.clip);
            if (state.alpha * label.color.a > kReadable && !label.text.empty() && !rect.IsEmpty())
                add(object, rect, engine::PlainText(label.text));
        });
    });
    return boxes;
}

}  // namespace keyhole::drive
