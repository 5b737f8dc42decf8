#pragma once

#include "engine/modelling/model.h"

namespace keyhole::engine {

/// A material and the colour that multiplies it. In content: `surfaces#planks oak`, or either word alone.
struct Covering {
    void Read(const Node& node, Reader& reader);

    Asset<Material> material;
    Color color;
};

/// In content: names under models/, apart by spaces.
struct ModelList {
    void Read(const Node& node, Reader& reader);

    std::vector<const Model*> models;
};

/// How a kind of room is built, and what it is dressed with unasked.
struct RoomStyle {
    void Fields(FieldVisitor& field);

    Covering floor;
    Covering wall;
    Covering dado;  ///< The lower part of the walls.
    Covering ceiling;
    Color trim;
    float height = 3.4f;
    float dadoHeight = 1;
    int beamSpacing = 0;  ///< In cells; 0 for no beams.
    bool sealed = false;  ///< Not even a ghost passes its walls.

    ModelList lamps;  ///< Hung from the ceiling by their origins.
    float lampSpacing = 5;
    ModelList decor;    ///< Spread along bare walls, with their origins at the wall's foot.
    ModelList windows;  ///< Instead of decor, on walls with no room behind them.
    float decorSpacing = 3.5f;
    ModelList litter;
    float litterChance = 0.06f;  ///< For each free cell.
};

/// What a chapter's levels share.
struct LevelTheme {
    void Fields(FieldVisitor& field);

    Color ambient;
    /// By the character that marks such a room in a plan. A room without a mark is of the first kind.
    std::vector<std::pair<std::string, RoomStyle>> rooms;
    const Node* legend = nullptr;
};

}  // namespace keyhole::engine
