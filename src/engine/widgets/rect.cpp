/*
 * Reads anchors and margins from content: lists go through ReadCorners for both types, and an
 * anchor may also be a name from the table.
 */
#include "engine/widgets/rect.h"

namespace keyhole::engine {

namespace {

// Y points up, so the top is 1. Equal corners pin a point, while the fill names stretch along each
// axis on which their corners differ.
const std::pair<std::string_view, Anchor> kAnchors[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
    {"fill-x", {{0, 0.5f}, {1, 0.5f}}},       {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
    {"fill-left", {{0, 0}, {0, 1}}},          {"fill-right", {{1, 0}, {1, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},           {"fill-bottom", {{0, 0}, {1, 0}}},
};

/// Four numbers are two corners; anything shorter stands for both.
void ReadCorners(const Node& node, Reader& reader, Vec2& min, Vec2& max) {
    if (node.IsList() && node.items.size() == 4) {
        min = {node.items[0].AsFloat(), node.items[1].AsFloat()};
        max = {node.items[2].AsFloat(), node.items[3].AsFloat()};
    } else {
        // A margin of [8, 4] thus keeps 8 free on the left and right, and 4 at the bottom and top.
        ReadValue(node, reader, min);
        max = min;
    }
}

}  // namespace

void Anchor::Read(const Node& node, Reader& reader) {
    if (node.IsList()) return ReadCorners(node, reader, min, max);
    for (const auto& [name, anchor] : kAnchors) {
        if (name != node.AsText()) continue;
        *this = anchor;
        return;
    }
    node.Fail("there is no anchor \"" + node.text + '"');
}

void Margin::Read(const Node& node, Reader& reader) {
    ReadCorners(node, reader, min, max);
}

}  // namespace keyhole::engine
