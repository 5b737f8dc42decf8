#pragma once

#include "engine/level/floor_plan.h"

namespace keyhole::engine {

struct Prop {
    const Model* model;
    Vec3 position;
    float yaw;

    Mat4 Placement() const;
};

struct PlacedObject {
    const LegendItem* item;
    const Node* templateName;
    int number;  ///< Among those of its item, from 1.
    Vec3 position;
    float yaw;
};

struct Furnishing {
    std::vector<Prop> props;
    std::vector<PlacedObject> objects;
};

/// What the plan's characters ask for, in reading order.
Furnishing Furnish(const FloorPlan& plan);
/// What the rooms' styles add by themselves: lamps, decor and litter.
std::vector<Prop> Dress(const FloorPlan& plan);

}  // namespace keyhole::engine
