#pragma once

#include <span>

#include "engine/widgets/rect_transform.h"

namespace keyhole::engine {

/// Places the active children, which keep their own sizes, at the end of every frame. It leaves alone those that fill
/// it (backgrounds) or have `ignoreLayout`. A Label child with a side of zero counts as large as its text there.
class LayoutGroup : public Widget {
public:
    void Fields(FieldVisitor& field) override;

    /// Does it now, nested groups first.
    void Arrange();

    Margin padding;
    Anchor align;      ///< Where the children gather in the rectangle.
    bool fit = false;  ///< Sizes the rectangle to the children: along a row or column, or a grid both ways.

protected:
    struct Item {
        RectTransform* rect;
        Vec2 size;
        Vec2 pivot;
    };

    /// Gives the room in which a block of that size lies, after fitting the axes that `fitted` marks.
    Rect BlockRoom(Vec2 size, glm::bvec2 fitted);
    static void Put(const Item& item, Vec2 bottomLeft);

private:
    virtual void Place(std::span<const Item> items) = 0;
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Rows run to the right and columns downward.
class LineLayout : public LayoutGroup {
public:
    void Fields(FieldVisitor& field) override;

    float spacing = 0;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    void Place(std::span<const Item> items) override;

    int _axis;
};

class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Cells as large as the largest child, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    void Fields(FieldVisitor& field) override;

    Vec2 spacing{0};
    int columns = 1;

private:
    void Place(std::span<const Item> items) override;
};

}  // namespace keyhole::engine
