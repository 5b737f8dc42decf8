/*
 * Builds an animator graph from a content node: its parameters, its layers, and their states and
 * transitions. Declared parameters go in first, because conditions look names up among them and
 * the order of urgent triggers is their precedence. The base layer's fields stand in the graph's
 * own node and those of upper layers in nodes of their own; one reader class handles both, first
 * noting the fields and then building the states. Layers share the graph's parameters and animated
 * targets, and add to them as they are read.
 */
#include "engine/animation/animator_graph.h"

#include <sstream>

#include "engine/animation/state_behaviour.h"

namespace keyhole::engine {

namespace {

using Kind = AnimatorGraph::ParameterKind;
using Transition = AnimatorGraph::Transition;
constexpr int kNone = AnimatorGraph::kNone;

// Gives the index of the item, appending it first if it is new: in a list of a and b, b gives 1
// and changes nothing, while c is added and gives 2.
template <class T>
int AddOnce(std::vector<T>& items, const T& item) {
    if (std::ranges::find(items, item) == items.end()) items.push_back(item);
    return static_cast<int>(std::ranges::find(items, item) - items.begin());
}

/// Reads one layer into its graph.
class LayerReader {
public:
    LayerReader(AnimatorGraph& graph, Reader& reader) : _graph(graph), _reader(reader) {}

    void Fields(FieldVisitor& field) {
        field("weight", _layer.weight);
        field("fade", _fade);
        field.Required("states", _states);
        field("any", _any);
    }

    // Runs after Fields, and after the graph's declared parameters are in place, since a bool or
    // float that is not there yet would be taken for a trigger. It moves the layer out, so a
    // reader serves for one layer.
    AnimatorGraph::Layer Finish(std::string name) {
        _layer.name = std::move(name);
        if (_states->AsMap().empty()) _states->Fail("a layer needs a state");
        for (const Node& state : _states->items) _layer.states.push_back(ReadState(state));
        return std::move(_layer);
    }

private:
    int NeedParameter(const std::string& name, Kind kind, const Node& usedAt) const {
        const int index = _graph.FindParameter(name);
        if (index == kNone || _graph.parameters[index].kind != kind) {
            usedAt.Fail('"' + name + "\" is not a " + std::string(EnumName(kind)) + " of this graph");
        }
        return index;
    }

    /// A name that is not declared as a bool or float is a trigger.
    int ParameterNamed(const std::string& name) {
        // Appending leaves the indexes that earlier conditions hold valid.
        if (_graph.FindParameter(name) == kNone) _graph.parameters.push_back({name});
        return _graph.FindParameter(name);
    }

    void ReadConditions(const Node& item, Transition& transition) {
        std::istringstream words(item.key);
        bool expected = true;
        // The flag is set anew after each word, also on continue, so "not" affects just the next
        // one. With aiming declared as a bool, "run and not aiming" gives run expected true and
        // aiming expected false.
        for (std::string word; words >> word; expected = word != "not") {
            if (word == "and" || word == "not") continue;
            if (word == "end") {
                // An exit time given with "at" stays; otherwise "end" stands for 1.
                transition.exitTime = transition.exitTime.value_or(1);
                continue;
            }
            // A negated name must be a declared bool. An undeclared one fails here instead of
            // becoming a trigger.
            const int parameter = expected ? ParameterNamed(word) : NeedParameter(word, Kind::Bool, item);
            // If a key names several triggers, all become conditions but the last is the one
            // remembered here.
            if (_graph.parameters[parameter].kind == Kind::Trigger) transition.trigger = parameter;
            transition.conditions.push_back({parameter, expected});
        }
    }

    Transition ReadTransition(const Node& item) {
        // The layer's fade is the default, which a transition written as a map can replace.
        Transition transition{.fade = _fade};
        std::string to = item.text;
        if (!item.IsScalar()) {
            FieldVisitor::Read(item, _reader, "a transition", [&](FieldVisitor& field) {
                field.Required("to", to);
                field("fade", transition.fade);
                field("at", transition.exitTime);
            });
        }
        const Node* target = _states->Find(to);
        if (!target) item.Fail("there is no state \"" + to + '"');
        // States are built in the order of these nodes, so a node's position is its state's index,
        // even for a state that has not been read yet.
        transition.to = static_cast<int>(target - _states->items.data());
        // Comes after the fields, because "end" must see whether "at" has set an exit time.
        ReadConditions(item, transition);
        return transition;
    }

    /// Those from any state come first, save for a trigger that the state sends somewhere else itself.
    void ReadTransitions(AnimatorGraph::State& state, const Node* own) {
        // The state being read is not in the list yet, so the list's size is the index that it
        // will get.
        const int self = static_cast<int>(_layer.states.size());
        if (_any) {
            for (const Node& item : _any->AsMap()) {
                // The whole key is compared: a state's own "hit" replaces a shared "hit" but not a
                // shared "hit and grounded".
                if (own && own->Find(item.key)) continue;
                const Transition transition = ReadTransition(item);
                // A shared transition back into the same state needs a trigger, which is used up.
                // With just a bool it could restart the state for as long as the bool held.
                if (transition.to != self || transition.trigger != kNone) state.transitions.push_back(transition);
            }
        }
        if (own) {
            for (const Node& item : own->AsMap()) state.transitions.push_back(ReadTransition(item));
        }
        // Urgent triggers were declared in their order of precedence.
        std::ranges::stable_sort(state.transitions, {}, [this](const Transition& transition) {
            // Urgent triggers have the lowest parameter indexes. With die at 0 and hit at 1,
            // transitions on walk, hit and die are sorted to die, hit, walk; the others share the
            // largest key, and the stable sort keeps their order.
            const bool urgent = transition.trigger != kNone && _graph.parameters[transition.trigger].urgent;
            return urgent ? transition.trigger : std::numeric_limits<int>::max();
        });
    }

    void Hold(AnimatorGraph::State& state, const std::vector<std::string>& releases, const Node& node) const {
        std::vector<int> triggers;
        triggers.reserve(releases.size());
        for (const std::string& name : releases) triggers.push_back(NeedParameter(name, Kind::Trigger, node));
        // Just the transitions on a releasing trigger stay. Those without a trigger go too, and an
        // empty list of releases leaves none.
        std::erase_if(state.transitions, [&](const Transition& transition) {
            return std::ranges::find(triggers, transition.trigger) == triggers.end();
        });
        state.holds = true;
    }

    AnimatorGraph::State ReadState(const Node& node) {
        AnimatorGraph::State state{.name = node.key, .hash = node.key};
        const Node* own = nullptr;
        std::string offset;
        std::optional<std::vector<std::string>> releases;
        bool final = false;
        FieldVisitor::Read(node, _reader, "a state", [&](FieldVisitor& field) {
            field("clip", state.clip);
            field("speed", state.speed);
            field("offset", offset);
            field("behaviours", state.behaviours);
            field("on", own);
            field("holds", releases);
            field("final", final);
            field.Check(state.speed > 0, "needs a speed above 0");
        });
        if (!offset.empty()) state.offset = NeedParameter(offset, Kind::Float, node);
        // Animators make their own; this one only finds mistakes while the file is being loaded.
        for (const Node* behaviour : state.behaviours) MakeStateBehaviour(*behaviour, *_reader.content);
        // The transitions must be complete before Hold filters them. Reading them also declares
        // the triggers that a release may name.
        ReadTransitions(state, own);
        // A state that is final and has no "holds" gets an empty list and so can't be left by a
        // transition. If both are given, the releases still apply.
        if (final || releases) Hold(state, releases.value_or(std::vector<std::string>()), node);
        if (state.clip) {
            for (const auto& channel : state.clip->channels) {
                // Entry i is the graph's index for the target of the clip's channel i, so the two
                // lists must keep the same order and length. Channels on the same target share an
                // index, and the layer lists each index once.
                state.channelTargets.push_back(AddOnce(_graph.targets, channel.target));
                AddOnce(_layer.targets, state.channelTargets.back());
            }
        }
        return state;
    }

    AnimatorGraph& _graph;
    Reader& _reader;
    AnimatorGraph::Layer _layer;
    // Both point into the content nodes, which must outlive the reader's work between Fields and
    // Finish.
    const Node* _states = nullptr;
    const Node* _any = nullptr;
    float _fade = 0;
};

}  // namespace

void AnimatorGraph::Read(const Node& node, Reader& reader) {
    std::vector<std::string> urgent;
    std::vector<std::pair<std::string, bool>> bools;
    std::vector<std::pair<std::string, float>> floats;
    std::vector<std::pair<std::string, const Node*>> upperLayers;
    LayerReader base(*this, reader);
    FieldVisitor::Read(node, reader, "AnimatorGraph", [&](FieldVisitor& field) {
        field("urgent", urgent);
        field("bools", bools);
        field("floats", floats);
        field("layers", upperLayers);
        base.Fields(field);
    });

    source = node.Where();
    // Urgent triggers must come first, since the sorting of transitions takes their index as their
    // rank.
    for (const std::string& name : urgent) parameters.push_back({name, Kind::Trigger, 0, true});
    for (const auto& [name, value] : bools) parameters.push_back({name, Kind::Bool, value ? 1.0f : 0.0f});
    for (const auto& [name, value] : floats) parameters.push_back({name, Kind::Float, value});
    // The base layer is always layer 0. Upper layers follow in their written order and can use the
    // triggers that earlier layers brought in.
    layers.push_back(base.Finish("Base Layer"));
    for (const auto& [name, description] : upperLayers) {
        LayerReader layer(*this, reader);
        FieldVisitor::Read(*description, reader, "a layer", [&layer](FieldVisitor& field) { layer.Fields(field); });
        layers.push_back(layer.Finish(name));
    }
}

int AnimatorGraph::FindParameter(NameHash name) const {
    // The first match wins, so a name declared both as urgent and as a bool is found as the
    // trigger.
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found == parameters.end() ? kNone : static_cast<int>(found - parameters.begin());
}

}  // namespace keyhole::engine
