#pragma once

#include "engine/animation/pose_binding.h"
#include "engine/animation/state_behaviour.h"

namespace keyhole::engine {

/// Where one animator stands in its graph.
class GraphPlayback {
public:
    GraphPlayback(const AnimatorGraph& graph, Object& owner);

    std::vector<StateBehaviour*> Behaviours() const;
    /// None when the graph lacks it.
    float* Parameter(NameHash name);
    void ResetTriggers();
    const AnimatorGraph::State& CurrentState(int layer) const;
    float NormalizedTime(int layer) const { return _layers[layer].time; }
    void Switch(int layer, int state, float fadeSeconds, float normalizedTime);
    void SetWeight(int layer, float weight);

    void Advance(float seconds);
    /// Ends an update that is under way, after the hook that is running.
    void Interrupt() { _interrupted = true; }
    /// Back to the first states and the initial parameters, without hooks.
    void Restart();
    /// Leaves the objects at rest for the graph that follows.
    void Abandon();

private:
    using Hook = void (StateBehaviour::*)();

    struct Layer {
        int state = 0;
        int entered = AnimatorGraph::kNone;  ///< The state whose entry hook ran last.
        bool switched = true;                ///< Its hooks have yet to run.
        float time = 0;
        float eventTime = 0;  ///< Events before this have been sent.
        float weight = 1;
        float fadeSeconds = 0;
        float fadeLeft = 0;
        Pose pose;
        Pose fadeFrom;
        std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours;  ///< By state.
    };

    void AdvanceLayer(int index, float seconds);
    bool IsOpen(const AnimatorGraph::Transition& transition, float time) const;
    void TakeTransition(int index);
    void RunSwitchHooks(Layer& layer);
    void RunHook(const Layer& layer, int state, Hook hook);
    void SendEvents(int index);
    void ApplyPose();
    void Blend(const AnimatorGraph::Layer& mask, const Pose& from, const Pose& to, float t, Pose& result) const;

    const AnimatorGraph& _graph;
    Object& _owner;
    std::vector<float> _parameters;
    std::vector<Layer> _layers;
    std::optional<PoseBinding> _binding;
    Pose _pose;
    bool _moved = true;  ///< A settled pose is not written again, which leaves the objects to tweens.
    bool _interrupted = false;
};

}  // namespace keyhole::engine
