#pragma once

#include "engine/animation/animatable.h"
#include "engine/animation/track.h"
#include "engine/content/fields.h"

namespace keyhole::engine {

/// Keyed motion of an object's named descendants, with events; see docs/content.md.
struct AnimationClip {
    /// What a clip can move: one property of one object.
    struct Target {
        bool operator==(const Target&) const = default;

        std::string path;  ///< "." is the animator's own object; with a final "?" the object may be missing.
        AnimatedProperty property = AnimatedProperty::Position;
    };
    struct Channel {
        Target target;
        int axis = 0;
        Track track;
    };

    void Read(const Node& node, Reader& reader);

    float length = 1;  ///< Seconds.
    bool loop = false;
    std::vector<Channel> channels;
    std::vector<std::pair<float, std::string>> events;  ///< By fraction of the length, rising.
};

}  // namespace keyhole::engine
