/*
 * Holds a list of places, filled through its fields or from the object's children, and picks one
 * at random or by distance.
 */
#include "characters/bots/points_array.h"

#include "core/extensions/collection_extensions.h"
#include "core/selection/navigation.h"

namespace keyhole::characters {

void PointsArray::Fields(engine::FieldVisitor& field) {
    field("points", points);
    field("autoPickChildrenPoints", autoPickChildrenPoints);
}

void PointsArray::OnCreated() {
    if (!autoPickChildrenPoints) return;
    const std::vector<engine::Transform*> children = GetTransform().Children();
    // Replaces the whole list, so with the flag set, points that came in through the field do not
    // remain.
    points.assign(children.begin(), children.end());
}

engine::Transform* PointsArray::Random() const {
    return points.empty() ? nullptr : core::ArrayExtension::Random(points)->Get();
}

engine::Transform* PointsArray::GetClosest(Vec3 position) const {
    return core::Navigation::GetNearest(points, position);
}

}  // namespace keyhole::characters
