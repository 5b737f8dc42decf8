#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/content/asset.h"
#include "engine/content/name_hash.h"

namespace keyhole::engine {

/// The designer's states, transitions and clips, shared by every animator that plays them; see docs/content.md.
struct AnimatorGraph {
    static constexpr int kNone = -1;

    enum class ParameterKind { Trigger, Bool, Float };
    struct Parameter {
        NameHash name;
        ParameterKind kind = ParameterKind::Trigger;
        float initial = 0;
        bool urgent = false;
    };

    struct Condition {
        int parameter = kNone;
        bool expected = true;
    };
    struct Transition {
        std::vector<Condition> conditions;
        int trigger = kNone;            ///< The trigger among the conditions, which it consumes.
        std::optional<float> exitTime;  ///< Not before this fraction of the state has played.
        int to = kNone;
        float fade = 0;  ///< Seconds.
    };

    struct State {
        /// Seconds; 1 without a clip.
        float Length() const { return (clip ? clip->length : 1) / speed; }

        std::string name;
        NameHash hash;
        Asset<AnimationClip> clip;
        std::vector<int> channelTargets;  ///< For each channel of the clip, its place in `targets`.
        float speed = 1;
        int offset = kNone;  ///< The float that says where in the clip a transition starts.
        std::vector<const Node*> behaviours;
        /// Every way out, those from any state included, in the order in which they are tried.
        std::vector<Transition> transitions;
        bool holds = false;  ///< Triggers that cannot leave it are dropped rather than kept waiting.
    };
    struct Layer {
        std::string name;
        float weight = 1;
        std::vector<State> states;  ///< It starts in the first.
        std::vector<int> targets;   ///< What its clips key.
    };

    void Read(const Node& node, Reader& reader);
    int FindParameter(NameHash name) const;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    std::vector<AnimationClip::Target> targets;
    std::string source;  ///< File and line, for messages.
};

}  // namespace keyhole::engine
