#pragma once

#include "engine/engine.h"

namespace keyhole::characters {

/// A set of places in a level, for bots to walk between.
class PointsArray : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    const std::vector<Ref<engine::Transform>>& Points() const { return points; }
    int Count() const { return static_cast<int>(points.size()); }
    engine::Transform& operator[](int index) const { return *points.at(index); }
    /// Both give none for an empty set.
    engine::Transform* Random() const;
    engine::Transform* GetClosest(Vec3 position) const;

    std::vector<Ref<engine::Transform>> points;
    bool autoPickChildrenPoints = false;  ///< Takes the object's children, as they are when it is created.

private:
    void OnCreated() override;
};

}  // namespace keyhole::characters
