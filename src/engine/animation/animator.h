#pragma once

#include "engine/animation/animator_graph.h"
#include "engine/animation/state_behaviour.h"
#include "engine/scene/object.h"

namespace keyhole::engine {

class GraphPlayback;

/// Plays a graph: moves between its states, runs their behaviours, poses the object's descendants and sends the clips'
/// events to the components beside it. A parameter, state or layer that the graph lacks is ignored. Disabling the
/// component holds the pose; deactivating the object starts the graph over, unless `keepStateWhenInactive`.
class Animator : public Component {
public:
    struct StateInfo {
        NameHash name;
        float length = 0;          ///< Seconds.
        float normalizedTime = 0;  ///< In lengths played; it grows past 1.
    };

    void Fields(FieldVisitor& field) override;

    /// Starts afresh, with new behaviours, also for the same graph. The old state gets no exit hook.
    void SetGraph(Asset<AnimatorGraph> graph);
    /// The behaviours of every state, in the graph's order.
    template <class T>
    std::vector<T*> GetBehaviours() {
        std::vector<T*> found;
        for (StateBehaviour* behaviour : AllBehaviours()) {
            if (T* match = dynamic_cast<T*>(behaviour)) found.push_back(match);
        }
        return found;
    }

    /// A trigger waits, also on an inactive object, until a transition consumes it.
    void SetTrigger(NameHash name) { SetFloat(name, 1); }
    void ResetTrigger(NameHash name) { SetFloat(name, 0); }
    /// Spares the graph's urgent triggers.
    void ResetAllTriggers();
    void SetBool(NameHash name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// Also tells whether a trigger is waiting.
    bool GetBool(NameHash name) { return GetFloat(name) != 0; }
    void SetFloat(NameHash name, float value);
    float GetFloat(NameHash name);

    /// The state is current at once; its hooks and pose follow in the next animation phase.
    void Play(NameHash state, int layer = 0, float normalizedTime = 0) { CrossFade(state, 0, layer, normalizedTime); }
    /// The duration is a fraction of the new state's length.
    void CrossFade(NameHash state, float normalizedDuration, int layer = 0, float normalizedTime = 0);
    StateInfo CurrentState(int layer = 0);
    float CurrentStateLength(int layer = 0) { return CurrentState(layer).length; }

    int LayerCount() const;
    /// -1 when there is none of that name.
    int LayerIndex(std::string_view name) const;
    void SetLayerWeight(int layer, float weight);

    /// What every frame does; with 0 it shows the current state without waiting for one.
    void Advance(float seconds);

    float speed = 1;
    bool realTime = false;
    bool keepStateWhenInactive = false;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class AnimationSystem;

    /// None without a graph.
    GraphPlayback* Playback();
    std::vector<StateBehaviour*> AllBehaviours();

    Asset<AnimatorGraph> _graph;
    std::shared_ptr<GraphPlayback> _playback;  ///< Shared with a running update, whose hooks may replace the graph.
    bool _listed = false;
};

}  // namespace keyhole::engine
