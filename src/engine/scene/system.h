#pragma once

#include "engine/scene/ref.h"

namespace keyhole::engine {

class World;

/// The places in a frame where systems run, in order; what the world itself does in between is noted.
enum class Phase {
    Input,       ///< Then: finished scene loads.
    Callbacks,   ///< Ads and web. Then: start hooks.
    Physics,     ///< In each fixed step, after the fixed hooks and before the routines that wait for a step.
    Navigation,  ///< After the per-frame hooks, tweens and routines.
    Animation,   ///< Then: late hooks.
    Cameras,
    Output,  ///< Sound, particles, layout. Then: destruction.
    FrameEnd,
};

/// A part of the engine that lives as long as the world and outlives every object; see World::Use.
class System : public Referable {
public:
    virtual void Run(Phase /*phase*/) {}
};

}  // namespace keyhole::engine
