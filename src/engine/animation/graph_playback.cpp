/*
 * Steps each layer's state machine, calls the hooks of the states' behaviours and blends the
 * layers into one pose for the objects. Advance does this in a fixed order: the states of each
 * layer, then the pose if something moved, then the clip events. Switch just records the new
 * state, and its hooks run in a later step of AdvanceLayer. Hooks and event handlers can call back
 * into this class, so `_interrupted` and `switched` are tested again after such calls. Parameters
 * of every kind are floats, and a trigger or bool counts as set when it is not 0.
 */
#include "engine/animation/graph_playback.h"

#include "engine/platform/log.h"
#include "engine/scene/world.h"

namespace keyhole::engine {

namespace {

constexpr int kNone = AnimatorGraph::kNone;

bool IsTrigger(const AnimatorGraph::Parameter& parameter) {
    return parameter.kind == AnimatorGraph::ParameterKind::Trigger;
}

}  // namespace

GraphPlayback::GraphPlayback(const AnimatorGraph& graph, Object& owner)
    : _graph(graph), _owner(owner), _parameters(graph.parameters.size()), _layers(graph.layers.size()) {
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        for (const AnimatorGraph::State& state : graph.layers[i].states) {
            // A state without behaviours gets an empty list too, so that RunHook can index the
            // lists by state.
            auto& made = _layers[i].behaviours.emplace_back();
            for (const Node* node : state.behaviours)
                made.push_back(MakeStateBehaviour(*node, GetWorld().GetContent()));
        }
    }
    Restart();
}

// The layers keep ownership; the pointers hold as long as this playback does.
std::vector<StateBehaviour*> GraphPlayback::Behaviours() const {
    std::vector<StateBehaviour*> all;
    for (const Layer& layer : _layers) {
        for (const auto& ofState : layer.behaviours) {
            for (const auto& behaviour : ofState) all.push_back(behaviour.get());
        }
    }
    return all;
}

// The pointer stays good for the life of the playback, because the parameters are not resized
// after construction.
float* GraphPlayback::Parameter(NameHash name) {
    const int index = _graph.FindParameter(name);
    return index == kNone ? nullptr : &_parameters[index];
}

// Urgent triggers are left alone here; TakeTransition drops those when the first layer finds no
// way out.
void GraphPlayback::ResetTriggers() {
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (IsTrigger(_graph.parameters[i]) && !_graph.parameters[i].urgent) _parameters[i] = 0;
    }
}

const AnimatorGraph::State& GraphPlayback::CurrentState(int layer) const {
    return _graph.layers[layer].states[_layers[layer].state];
}

void GraphPlayback::Switch(int index, int state, float fadeSeconds, float normalizedTime) {
    Layer& layer = _layers[index];
    layer.state = state;
    layer.switched = true;
    // Events that lie before the starting point count as sent; one exactly on it is still to come.
    layer.time = layer.eventTime = normalizedTime;
    // The fade starts from the pose last shown, even one that was itself half faded, so a switch
    // in the middle of a fade does not jump. Before the first pose there is nothing to fade from,
    // and the new state shows at once.
    layer.fadeFrom = layer.pose;
    layer.fadeSeconds = layer.fadeLeft = layer.pose.empty() ? 0 : fadeSeconds;
    _moved = true;
}

void GraphPlayback::SetWeight(int layer, float weight) {
    _layers[layer].weight = weight;
    _moved = true;
}

void GraphPlayback::Restart() {
    // An Advance that is under way, with a hook of this graph calling, must not go on with the old
    // state.
    Interrupt();
    for (std::size_t i = 0; i < _parameters.size(); ++i) _parameters[i] = _graph.parameters[i].initial;
    for (int i = 0; i < std::ssize(_layers); ++i) {
        // With no state entered there is no exit hook to run, and with the pose cleared Switch
        // starts no fade. The entry hook of the first state still runs in the next Advance.
        _layers[i].entered = kNone;
        _layers[i].weight = _graph.layers[i].weight;
        _layers[i].pose.clear();
        Switch(i, 0, 0, 0);
    }
}

void GraphPlayback::Abandon() {
    Interrupt();
    // Without a binding this playback has not written to the objects yet, so there is nothing to
    // undo.
    if (_binding) _binding->Apply(_binding->Rest());
}

void GraphPlayback::Advance(float seconds) {
    _interrupted = false;
    for (int i = 0; i < std::ssize(_layers) && !_interrupted; ++i) AdvanceLayer(i, seconds);
    // The pose goes before the events, so that their handlers find the objects where this frame
    // puts them. After an interruption `_moved` stays set, and the next update writes the pose.
    if (_moved && !_interrupted && !_graph.targets.empty()) ApplyPose();
    for (int i = 0; i < std::ssize(_layers); ++i) SendEvents(i);
}

void GraphPlayback::AdvanceLayer(int index, float seconds) {
    Layer& layer = _layers[index];
    // This first call serves a switch made since the last update; the second, below, serves the
    // transition just taken. A layer thus takes at most one transition of its graph per update.
    RunSwitchHooks(layer);
    if (!_interrupted) TakeTransition(index);
    RunSwitchHooks(layer);
    if (_interrupted) return;

    const AnimatorGraph::State& state = CurrentState(index);
    // Tested before time and fade move on, so that the frame which completes them is still
    // written. A clip that goes from 0.95 to 1.02 is written at its end; the frame after that
    // finds 1.02 and leaves the objects alone.
    _moved |= layer.fadeLeft > 0 || (state.clip && (state.clip->loop || layer.time < 1));
    // Time counts in lengths of the state and is not wrapped: 2.3 is the third lap of a loop. The
    // exit times and events rely on this.
    layer.time += seconds / state.Length();
    layer.fadeLeft = std::max(0.0f, layer.fadeLeft - seconds);
    RunHook(layer, layer.entered, &StateBehaviour::OnStateUpdate);
}

bool GraphPlayback::IsOpen(const AnimatorGraph::Transition& transition, float time) const {
    // As time is not wrapped, an exit time of 0.9 in a loop stays passed from the first lap on,
    // rather than opening anew in each.
    if (transition.exitTime && time < *transition.exitTime) return false;
    return std::ranges::all_of(transition.conditions, [this](AnimatorGraph::Condition condition) {
        return (_parameters[condition.parameter] != 0) == condition.expected;
    });
}

void GraphPlayback::TakeTransition(int index) {
    const AnimatorGraph::State& state = CurrentState(index);
    for (const AnimatorGraph::Transition& transition : state.transitions) {
        if (!IsOpen(transition, _layers[index].time)) continue;
        // Consumed before the switch, so that one trigger does not open a second transition, here
        // or in a later layer.
        if (transition.trigger != kNone) _parameters[transition.trigger] = 0;
        const int offset = _graph.layers[index].states[transition.to].offset;
        return Switch(index, transition.to, transition.fade, offset == kNone ? 0 : _parameters[offset]);
    }
    // What found no way out must not lie in wait for a later state.
    for (std::size_t i = 0; index == 0 && i < _parameters.size(); ++i) {
        // Reached when no transition was open. The first layer steps ahead of the others, so a
        // trigger dropped here is gone before they test theirs.
        const AnimatorGraph::Parameter& parameter = _graph.parameters[i];
        if (IsTrigger(parameter) && (parameter.urgent || state.holds)) _parameters[i] = 0;
    }
}

void GraphPlayback::RunSwitchHooks(Layer& layer) {
    if (!layer.switched || _interrupted) return;
    // The entered state is cleared before its exit hook runs, so it cannot be left twice. If that
    // hook switches again, the code below enters the newest state, and the one between gets no
    // hooks.
    RunHook(layer, std::exchange(layer.entered, kNone), &StateBehaviour::OnStateExit);
    if (_interrupted) return;
    // Cleared before the entry hook, so that a switch made inside the hook sets it again and is
    // served by the next call.
    layer.switched = false;
    layer.entered = layer.state;
    RunHook(layer, layer.entered, &StateBehaviour::OnStateEnter);
}

void GraphPlayback::RunHook(const Layer& layer, int state, Hook hook) {
    if (state == kNone) return;
    for (const auto& behaviour : layer.behaviours[state]) {
        Guarded(_owner.GetName(), [&] { (*behaviour.*hook)(); });
    }
}

void GraphPlayback::SendEvents(int index) {
    Layer& layer = _layers[index];
    const AnimationClip* clip = CurrentState(index).clip;
    if (!clip || clip->events.empty() || layer.switched || _interrupted) return;
    // Moved on even when the weight is 0: a layer that is faded out skips its events instead of
    // saving them up.
    const float from = std::exchange(layer.eventTime, layer.time);
    const float to = layer.time;
    if (layer.weight <= 0) return;

    // Sends what lies from `from` up to but not including `to`. In a loop going from 0.9 to 1.1,
    // the event at 0.95 belongs to lap 0 and the one at 0.05 to lap 1. The search starts one lap
    // early because an event at fraction 1 of lap 0 falls on 1.0, where lap 1 begins.
    const int firstLap = clip->loop ? static_cast<int>(from) - 1 : 0;
    const int lastLap = clip->loop ? static_cast<int>(to) : 0;
    for (int lap = std::max(firstLap, 0); lap <= lastLap; ++lap) {
        for (const auto& [fraction, name] : clip->events) {
            const float time = static_cast<float>(lap) + fraction;
            if (time < from || time >= to) continue;
            _owner.NotifyAnimationEvent(name);
            // The handler may have changed the state, and the remaining events belong to the one
            // that was left.
            if (layer.switched || _interrupted) return;
        }
    }
}

void GraphPlayback::ApplyPose() {
    _moved = false;
    // Made at the first write, so rest is how the objects stand at that moment.
    if (!_binding) _binding.emplace(_graph, _owner);
    _pose = _binding->Rest();
    for (int index = 0; index < std::ssize(_layers); ++index) {
        Layer& layer = _layers[index];
        if (layer.weight <= 0) continue;
        const AnimatorGraph::State& state = CurrentState(index);
        // Starting from the layers below lets them show through wherever this clip has no channel.
        layer.pose = _pose;
        if (const AnimationClip* clip = state.clip) {
            const float time = clip->loop ? Repeat(layer.time, 1) : Clamp01(layer.time);
            for (std::size_t i = 0; i < clip->channels.size(); ++i) {
                layer.pose[state.channelTargets[i]][clip->channels[i].axis] = clip->channels[i].track.Sample(time);
            }
        }
        const AnimatorGraph::Layer& mask = _graph.layers[index];
        if (layer.fadeLeft > 0) {
            // `fadeLeft` above 0 implies `fadeSeconds` above 0, so the division holds. With 0.1 of
            // 0.4 seconds left, progress is 0.75 before easing.
            const float progress = Eased(Ease::EaseOutQuad, 1 - layer.fadeLeft / layer.fadeSeconds);
            Blend(mask, layer.fadeFrom, layer.pose, progress, layer.pose);
        }
        Blend(mask, _pose, layer.pose, layer.weight, _pose);
    }
    _binding->Apply(_pose);
}

// Changes just the targets in the mask. `result` may be the same pose as `from` or `to`, as both
// calls in ApplyPose use it, because each target is read before it is written.
void GraphPlayback::Blend(const AnimatorGraph::Layer& mask, const Pose& from, const Pose& to, float t,
                          Pose& result) const {
    for (const int target : mask.targets) {
        Vec4 change = to[target] - from[target];
        // Angles take the short way round. At full weight the target value is copied as it is,
        // which needs no such care.
        if (t < 1 && _graph.targets[target].property == AnimatedProperty::Rotation) {
            for (int axis = 0; axis < 3; ++axis) change[axis] = DeltaAngle(0, change[axis]);
        }
        result[target] = t < 1 ? from[target] + change * t : to[target];
    }
}

}  // namespace keyhole::engine
