#pragma once

#include "engine/engine.h"

namespace keyhole::flow {

/// Where a victim begins.
class StartPoint : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override { field("targetPoints", targetPoints); }

    std::vector<Ref<engine::Transform>> targetPoints;  ///< A bot first walks to one of these.
};

/// Where everyone begins, for one side of a level.
class SpawnPoints : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override {
        field.Required("hunterPoint", hunterPoint);
        field("victimPoints", victimPoints);
    }

    Ref<engine::Transform> hunterPoint;
    std::vector<Ref<StartPoint>> victimPoints;
};

}  // namespace keyhole::flow
