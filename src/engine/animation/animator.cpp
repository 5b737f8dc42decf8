/*
 * Runs animator components: a system advances the listed ones in each animation phase, and an
 * animator passes the work on to a playback of its graph. Enabling puts an animator on the list;
 * the system takes it off at the end of a run that finds it inactive. The playback is made on
 * first use, so parameters and states can be set before the first update, and it lasts until the
 * graph is set again.
 */
#include "engine/animation/animator.h"

#include "engine/animation/graph_playback.h"
#include "engine/platform/log.h"
#include "engine/scene/world.h"

namespace keyhole::engine {

/// Advances the running animators, in the order in which they were enabled.
class AnimationSystem : public System {
public:
    void Add(Animator& animator) {
        // An animator that is disabled and enabled again between two runs is still listed, so it
        // keeps its place and is not advanced twice.
        if (!std::exchange(animator._listed, true)) _animators.emplace_back(&animator);
    }

    void Run(Phase phase) override {
        if (phase != Phase::Animation) return;
        // By index: hooks may enable further animators.
        for (std::size_t i = 0; i < _animators.size(); ++i) {
            Animator* animator = _animators[i];
            if (!animator || !animator->IsActiveAndEnabled()) continue;
            Guarded("Animator",
                    [animator] { animator->Advance(animator->realTime ? Time::RealDelta() : Time::Delta()); });
        }
        // Removal waits until the loop is over, so that its indexes stay valid. Clearing the flag
        // of a dropped animator lets its next enabling list it again, at the end.
        std::erase_if(_animators, [](Animator* animator) {
            if (animator) animator->_listed = animator->IsActiveAndEnabled();
            return !animator || !animator->_listed;
        });
    }

private:
    std::vector<Ref<Animator>> _animators;
};

void Animator::Fields(FieldVisitor& field) {
    field("graph", _graph);
    field("speed", speed);
    field("realTime", realTime);
    field("keepStateWhenInactive", keepStateWhenInactive);
}

void Animator::SetGraph(Asset<AnimatorGraph> graph) {
    // An update in progress holds its own pointer to the playback, so dropping this one would not
    // end it; it has to be told.
    if (_playback) _playback->Abandon();
    _playback.reset();
    _graph = graph;
}

void Animator::ResetAllTriggers() {
    if (Playback()) _playback->ResetTriggers();
}

void Animator::SetFloat(NameHash name, float value) {
    if (float* parameter = Playback() ? _playback->Parameter(name) : nullptr) *parameter = value;
}

float Animator::GetFloat(NameHash name) {
    const float* parameter = Playback() ? _playback->Parameter(name) : nullptr;
    // An unknown name reads as 0, which GetBool reports as false.
    return parameter ? *parameter : 0;
}

void Animator::CrossFade(NameHash state, float normalizedDuration, int layer, float normalizedTime) {
    // Without a graph the layer count is 0, so this test also guards the uses of the graph and the
    // playback below.
    if (layer < 0 || layer >= LayerCount()) return;
    const auto& states = _graph->layers[layer].states;
    const auto found = std::ranges::find(states, state, &AnimatorGraph::State::hash);
    if (found == states.end()) return;
    // Playback takes seconds here: a duration of 0.25 into a state 2 seconds long gives a fade of
    // 0.5.
    Playback()->Switch(layer, static_cast<int>(found - states.begin()), normalizedDuration * found->Length(),
                       normalizedTime);
}

Animator::StateInfo Animator::CurrentState(int layer) {
    if (layer < 0 || layer >= LayerCount()) return {};
    const AnimatorGraph::State& state = Playback()->CurrentState(layer);
    return {state.hash, state.Length(), _playback->NormalizedTime(layer)};
}

int Animator::LayerCount() const {
    return _graph ? static_cast<int>(_graph->layers.size()) : 0;
}

int Animator::LayerIndex(std::string_view name) const {
    for (int layer = 0; layer < LayerCount(); ++layer) {
        if (_graph->layers[layer].name == name) return layer;
    }
    return -1;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < LayerCount()) Playback()->SetWeight(layer, weight);
}

void Animator::Advance(float seconds) {
    if (!Playback()) return;
    // A hook may call SetGraph and so drop the member; this copy keeps the playback alive until
    // its update returns.
    const std::shared_ptr<GraphPlayback> running = _playback;
    running->Advance(seconds * speed);
}

void Animator::OnEnabled() {
    GetWorld().Use<AnimationSystem>().Add(*this);
}

void Animator::OnDisabled() {
    if (!_playback) return;
    // If the object is still active, just the component was switched off, and the playback keeps
    // its state.
    if (GetObject().IsActive() || keepStateWhenInactive) {
        _playback->Interrupt();
    } else {
        _playback->Restart();
    }
}

GraphPlayback* Animator::Playback() {
    // Later calls return the same playback, so values set before the first update are still there
    // when it runs.
    if (!_playback && _graph) _playback = std::make_shared<GraphPlayback>(*_graph, GetObject());
    return _playback.get();
}

std::vector<StateBehaviour*> Animator::AllBehaviours() {
    return Playback() ? _playback->Behaviours() : std::vector<StateBehaviour*>();
}

}  // namespace keyhole::engine
