#pragma once

#include "engine/animation/animatable.h"
#include "engine/scene/object.h"
#include "engine/time/tween.h"
#include "engine/widgets/rect.h"

namespace keyhole::engine {

/// A widget's rectangle (`Rect` in content), hung from anchors in its parent's. The object's Transform is the pivot:
/// move, scale and turn that freely. Under a screen canvas, world space is the screen in pixels.
class RectTransform : public Component, public Animatable {
public:
    /// The object's rectangle. One that has none is given one that fills its parent.
    static RectTransform& Of(Object& object);

    void Fields(FieldVisitor& field) override;

    /// From the anchor to the pivot.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size();
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }
    Vec2 Pivot() const { return _pivot; }
    bool FillsParent() const { return _anchor.max - _anchor.min == Vec2(1); }

    /// In its own space, around the pivot.
    Rect LocalRect();
    /// The box around it on the screen.
    Rect ScreenRect() { return ToScreen(LocalRect()); }
    /// The box on the screen around a rectangle in its own space.
    Rect ToScreen(const Rect& local) const;
    /// A screen point in its own space.
    Vec2 ToLocal(Vec2 screenPoint) const;
    bool Contains(Vec2 screenPoint);
    /// None for a canvas's own, and outside a canvas.
    RectTransform* ParentRect() const;

    std::optional<Vec4> ReadAnimated(AnimatedProperty property) const override;
    void WriteAnimated(AnimatedProperty property, Vec4 value) override;

    bool ignoreLayout = false;

private:
    void Expand(Assembler& assembler) override;
    void OnEnabled() override { Place(); }
    void OnReparented() override { Place(); }

    void EnsurePlaced();
    /// Follows the parent's rectangle, and has the children follow when the size changes.
    void Place();
    void PlaceChildren();

    Anchor _anchor{Vec2(0), Vec2(1)};
    Vec2 _pivot{0.5f};
    Vec2 _firstPosition{0};
    Vec2 _sizeBeyondAnchors{0};

    bool _placed = false;
    const Object* _placedUnder = nullptr;
    Vec2 _anchorPoint{0};  ///< In the parent's space.
    Vec2 _size{0};
};

/// A component that has a rectangle.
class Widget : public Component {
public:
    RectTransform& GetRect() const;

protected:
    void Expand(Assembler& /*assembler*/) override { GetRect(); }

private:
    mutable Ref<RectTransform> _rect;
};

}  // namespace keyhole::engine
