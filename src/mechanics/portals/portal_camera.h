/*
 * Declares the camera used during a portal flight, whose owner calls Place first, then chains the
 * returned tweens, and ends with StopFollowing and Hide.
 */
#pragma once

#include "engine/animation/spline.h"
#include "engine/engine.h"

namespace keyhole::mechanics {

/// The view that flies through a portal's tube.
class PortalCamera : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Place(const engine::Transform& playerCamera);
    Tween MoveToEnterPoint(const engine::Transform& point) { return MoveTo(point, _moveToEnterPointDuration); }
    Tween MoveToExitPoint(const engine::Transform& point) { return MoveTo(point, _moveToExitPointDuration); }
    Tween StartFollowSpline(engine::Spline& spline);
    void Follow(float value) { splinePositioner->SetFraction(value); }
    // Has to come before MoveToExitPoint, or the positioner and the tween would both be placing
    // the view.
    void StopFollowing() { splinePositioner->SetEnabled(false); }
    void Hide();

    Ref<engine::SplinePositioner> splinePositioner;

private:
    Tween MoveTo(const engine::Transform& point, float duration);

    // Seconds. With these defaults and the one-second ride, a flight takes 0.25 + 1 + 0.15 = 1.4
    // seconds.
    float _moveToEnterPointDuration = 0.25f;
    float _moveToExitPointDuration = 0.15f;
};

}  // namespace keyhole::mechanics
