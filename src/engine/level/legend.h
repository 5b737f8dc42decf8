#pragma once

#include <map>

#include "engine/level/level_theme.h"

namespace keyhole::engine {

/// One thing that a character of a plan puts there: a prop that is baked into the level, or an object.
struct LegendItem {
    std::vector<const Model*> models;    ///< Dealt in turn.
    std::vector<const Node*> templates;  ///< Dealt in turn.
    std::string name;                    ///< The object's; a closing `%` counts from 1.
    const Node* parent = nullptr;        ///< The name of the object's parent.
    Vec3 offset{0};
    float turn = 0;
    bool hangs = false;  ///< From the ceiling.
};

/// A rug or a pool in place of a room's floor.
struct FloorPatch {
    Covering covering;
    std::optional<Color> edge;
    float rise = 0;
    const Node* zone = nullptr;  ///< A template that is stretched over each rectangle of it.
};

struct LegendEntry {
    enum class Facing { AwayFromWall, Fixed, Open, Any };

    std::vector<LegendItem> items;
    Vec2i size{1, 1};  ///< In cells: across, and from back to front.
    Facing facing = Facing::AwayFromWall;
    float yaw = 0;                 ///< When it is fixed.
    std::optional<float> doorway;  ///< Its cells part rooms, under a lintel of this height.
    std::optional<FloorPatch> patch;
    bool isLow = false;  ///< It leaves the wall behind it free for decor.
};

/// What the characters of a plan stand for: see "Levels" in docs/content.md.
class Legend {
public:
    /// A character that the text mentions loses its earlier meaning.
    void Add(const Node& text, Content& content);
    const LegendEntry* Find(char character) const;

private:
    std::map<char, LegendEntry> _entries;
};

}  // namespace keyhole::engine
