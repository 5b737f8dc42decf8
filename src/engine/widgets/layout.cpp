/*
 * Measures a group's children and sets their local positions in a line or a grid. Arrange collects
 * the items, the subclass's Place computes the block they fill, BlockRoom fits the rectangle and
 * aligns the block in it, and Put moves each child. BlockRoom must run before the first Put,
 * because resizing the rectangle can shift the children.
 */
#include "engine/widgets/layout.h"

#include "engine/widgets/label.h"
#include "engine/widgets/widget_system.h"

namespace keyhole::engine {

void LayoutGroup::Fields(FieldVisitor& field) {
    field("padding", padding);
    field("align", align);
    field("fit", fit);
}

void LayoutGroup::OnEnabled() {
    GetWidgets().Add(*this);
}

void LayoutGroup::OnDisabled() {
    GetWidgets().Remove(*this);
}

void LayoutGroup::Arrange() {
    std::vector<Item> items;
    for (const auto& child : GetObject().Children()) {
        if (!child->IsActiveSelf() || child->IsDestroyed()) continue;
        // A child without a rectangle is given one that fills the group, and so is skipped just
        // below.
        RectTransform& rect = RectTransform::Of(*child);
        if (rect.ignoreLayout || rect.FillsParent()) continue;
        // A nested group that fits its children must settle its size before it is measured here.
        if (auto* nested = child->GetComponent<LayoutGroup>(); nested && nested->fit) nested->Arrange();

        Item& item = items.emplace_back(Item{&rect, rect.Size(), rect.Pivot()});
        Label* label = item.size.x * item.size.y == 0 ? child->GetComponent<Label>() : nullptr;
        for (int axis = 0; label && axis < 2; ++axis) {
            if (item.size[axis] > 0) continue;
            item.size[axis] = label->TextSize()[axis];
            // Along a side of zero the text hangs from its alignment point, so that point serves
            // as the pivot: right-aligned text 120 wide runs from -120 to 0.
            item.pivot[axis] = label->align.Point()[axis];
        }
    }
    Place(items);
}

Rect LayoutGroup::BlockRoom(Vec2 size, glm::bvec2 fitted) {
    if (fit) GetRect().SetSize(glm::mix(GetRect().Size(), size + padding.Total(), fitted));
    const Rect room = padding.Inside(GetRect().LocalRect());
    const Vec2 corner = room.min + (room.Size() - size) * align.Point();
    return {corner, corner + size};
}

void LayoutGroup::Put(const Item& item, Vec2 bottomLeft) {
    item.rect->GetTransform().SetLocalPosition(Vec3(bottomLeft + item.size * item.pivot, 0));
}

void LineLayout::Fields(FieldVisitor& field) {
    LayoutGroup::Fields(field);
    field("spacing", spacing);
}

void LineLayout::Place(std::span<const Item> items) {
    const int across = 1 - _axis;
    Vec2 size(0);
    for (const Item& item : items) {
        size[_axis] += item.size[_axis] + (&item == items.data() ? 0 : spacing);
        size[across] = std::max(size[across], item.size[across]);
    }
    const Rect room = BlockRoom(size, {_axis == 0, _axis == 1});
    float used = 0;
    for (const Item& item : items) {
        Vec2 corner = room.min + (size - item.size) * align.Point();
        // Heights of 30 and 20 with a spacing of 5 put the bottoms of a column's items 30 and 55
        // below its top.
        corner[_axis] = _axis == 0 ? room.min.x + used : room.max.y - used - item.size.y;
        Put(item, corner);
        used += item.size[_axis] + spacing;
    }
}

void GridLayout::Fields(FieldVisitor& field) {
    LayoutGroup::Fields(field);
    field("spacing", spacing);
    field("columns", columns);
    // Place divides by the number of columns.
    field.Check(columns > 0, "needs at least one column");
}

void GridLayout::Place(std::span<const Item> items) {
    const int count = static_cast<int>(items.size());
    Vec2 cell(0);
    for (const Item& item : items) cell = glm::max(cell, item.size);
    const Vec2 cells(std::min(count, columns), (count + columns - 1) / columns);
    // Five children in three columns take 3 by 2 cells; with cells of 10 and a spacing of 2 the
    // block is 34 by 22. Without children the spacing alone would make it negative, hence the
    // floor at zero.
    const Rect room = BlockRoom(glm::max(cells * (cell + spacing) - spacing, 0.0f), {true, true});
    for (int i = 0; i < count; ++i) {
        const Vec2 offset = Vec2(i % columns, -(i / columns)) * (cell + spacing);
        Put(items[i], Vec2(room.min.x, room.max.y - cell.y) + offset + (cell - items[i].size) * 0.5f);
    }
}

}  // namespace keyhole::engine
