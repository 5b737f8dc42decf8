#pragma once

#include "engine/render/view.h"
#include "engine/scene/object.h"

namespace keyhole::engine {

/// The eye that the screen shows. Screen points are pixels and viewport points run from 0 to 1; both start bottom left,
/// and their z is the depth before the camera.
class Camera : public Component {
public:
    /// The one that was enabled last, or none.
    static Camera* Main();

    void Fields(FieldVisitor& field) override;

    View GetView() const;
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    /// From the near plane.
    Ray ViewportPointToRay(Vec2 point) const;

    Lens lens;
    Color background = Color::FromHex(0x1B2038);
    bool directed = false;  ///< It goes wherever the live virtual camera is.

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace keyhole::engine
