#pragma once

#include "engine/widgets/touch_router.h"
#include "engine/widgets/widget_walk.h"

namespace keyhole::engine {

class Canvas;
class LayoutGroup;

/// A control and a screen point at which a touch reaches it.
struct ReachableControl {
    Object* object;
    std::string name;
    Vec2 point;
};

/// Lays the canvases out and routes touches to their controls. It needs no GL context.
class WidgetSystem : public System {
public:
    explicit WidgetSystem(World& world);

    /// The control that a touch there would work, or none.
    Object* ControlAt(Vec2 screenPoint) const;
    /// Both in drawing order. The texts are those on the screen's canvases, without their tags.
    std::vector<ReachableControl> ReachableControls() const;
    std::vector<std::string> VisibleTexts() const;

    /// Visits every active object of the screen's canvases, bottom first.
    void Walk(const std::function<void(Object&, const WidgetState&)>& visit) const;

    void Add(Canvas& canvas);
    void Add(LayoutGroup& layout) { _layouts.push_back(&layout); }
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }
    void Remove(LayoutGroup& layout) { std::erase(_layouts, &layout); }

    void Run(Phase phase) override;

private:
    struct Target {
        RectTransform* rect;
        Rect clip;
        bool interactable;
    };

    std::vector<Target> Targets() const;
    static const Target* TopmostAt(const std::vector<Target>& targets, Vec2 point);

    Input& _input;
    TouchRouter _router{*this};
    std::vector<Canvas*> _canvases;
    std::vector<LayoutGroup*> _layouts;
};

/// The running world's.
WidgetSystem& GetWidgets();

}  // namespace keyhole::engine
