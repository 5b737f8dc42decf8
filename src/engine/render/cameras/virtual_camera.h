#pragma once

#include "engine/events/event.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"
#include "engine/scene/system.h"
#include "engine/scene/world.h"

namespace keyhole::engine {

class Camera;

/// Shakes the view of the virtual camera beside it, without moving its object.
class CameraNoise : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void SetGains(float amplitude, float frequency) { amplitudeGain = amplitude, frequencyGain = frequency; }
    /// The turn that is due after that many more seconds.
    Quat Advance(float seconds);

    float amplitudeGain = 0;  ///< At 1 the view strays about a degree.
    float frequencyGain = 1;  ///< At 1 it sways about once a second.

private:
    float _phase = 0;
};

/// A place from which the camera may look. Of those enabled, the highest priority is live, and of equals the one that
/// was enabled last. Without targets it stays where its object is.
class VirtualCamera : public Component {
public:
    void Fields(FieldVisitor& field) override;

    Ref<Transform> follow;
    Ref<Transform> lookAt;
    Vec3 followOffset{0};  ///< Turned by the target's yaw.
    Vec3 lookOffset{0};
    Vec2 screenOffset{0};  ///< Degrees by which the target sits right of and above the middle of the picture.
    float damping = 0;     ///< About the seconds that it takes to catch up.
    LayerMask avoid;       ///< While following, it swings round or moves in to keep these from hiding the target.
    float swing = 180;     ///< Degrees to each side by which it may swing round; beyond, it only moves in.
    float fieldOfView = 65;
    int priority = 0;
    float blendIn = 0;              ///< Seconds in which the view comes here; 0 cuts.
    std::optional<float> blendOut;  ///< Limits the next one's blend.

private:
    friend class CameraDirector;

    void OnEnabled() override;
    void OnDisabled() override;

    void Track(float seconds);
    Vec3 ClearOffset(Vec3 pivot, Vec3 offset) const;

    bool _settled = false;
};

/// Moves the directed cameras to the live virtual camera, after the late hooks.
class CameraDirector : public System {
public:
    void Run(Phase phase) override;

    VirtualCamera* Live() const { return _live; }
    bool IsBlending() const { return _blendTime < _blendLength; }

    Event<> Updated;  ///< Every frame, once the camera has moved.

private:
    friend class Camera;
    friend class VirtualCamera;

    struct Shot {
        Vec3 position;
        Quat rotation;
        float fieldOfView;
    };

    void Direct(VirtualCamera& live);

    std::vector<Camera*> _cameras;
    std::vector<VirtualCamera*> _candidates;
    Ref<VirtualCamera> _live;
    std::optional<Shot> _shown;
    std::optional<float> _blendLimit;
    Shot _blendFrom{};
    float _blendTime = 0;
    float _blendLength = 0;
};

/// The director's Updated, for what has to keep step with the view.
inline Event<>& CameraUpdated() {
    return GetWorld().Use<CameraDirector>().Updated;
}

}  // namespace keyhole::engine
