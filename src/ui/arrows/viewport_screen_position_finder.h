#pragma once

#include "core/values/ranges.h"

namespace keyhole::ui {

struct DirectionArrowPlaceData {
    Vec3 Position{0};   ///< In pixels; z is the depth of a target in view.
    Vec3 Direction{0};  ///< Where the arrow's up axis points.
    bool InView = false;
};

/// Finds an arrow's place: over a target in view, else on the screen's border, from the side down to the bottom centre
/// as the target moves behind the viewer.
class ViewportScreenPositionFinder : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override { field("boundsPercent", boundsPercent); }

    /// An arrow out of view glides on from `prevPos`, unless that is zero.
    DirectionArrowPlaceData GetPlaceData(const engine::Transform& from, Vec3 targetPosition, Vec3 prevPos) const;
    DirectionArrowPlaceData GetPlaceData(const engine::Transform& from, const engine::Transform& target,
                                         Vec3 prevPos) const {
        return GetPlaceData(from, target.Position(), prevPos);
    }

    Vec3 GetClampedPosition(Vec3 viewportPosition) const;
    bool Clamp(Vec3 position, Vec3& result) const;
    Vec3 ClampBounds(Vec3 position) const;

    /// Fractions of the screen: `min` left and bottom, `max` right and top.
    core::Vector2Range boundsPercent{{0.06f, 0.13f}, {0.06f, 0.24f}};
};

}  // namespace keyhole::ui
