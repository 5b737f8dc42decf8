/*
 * Reads a clip from a content node into a flat list of channels, each with one axis of one
 * property of one target and a track of its own. The clip's plain fields come first; then each key
 * of a part is looked up in a name table that gives its property and axes, and its track is parsed
 * and given slopes. Events come last and are sorted by time. An unknown key, or a time that is out
 * of range or order, fails at the node where it stands.
 */
#include "engine/animation/animation_clip.h"

namespace keyhole::engine {

namespace {

/// A key of a part in a clip, and the axes that it drives.
struct ChannelName {
    std::string_view name;
    AnimatedProperty property;
    // Together with the count this gives a run of axes: "scale" covers 0 to 2 and makes three
    // channels from one key, while "scaleY" covers just 1.
    int firstAxis;
    int axes;
};

using enum AnimatedProperty;
constexpr ChannelName kChannelNames[] = {{"x", Position, 0, 1},
                                         {"y", Position, 1, 1},
                                         {"z", Position, 2, 1},
                                         {"pitch", Rotation, 0, 1},
                                         {"yaw", Rotation, 1, 1},
                                         {"roll", Rotation, 2, 1},
                                         {"scale", Scale, 0, 3},
                                         {"scaleX", Scale, 0, 1},
                                         {"scaleY", Scale, 1, 1},
                                         {"scaleZ", Scale, 2, 1},
                                         {"color", AnimatedProperty::Color, 0, 4},
                                         {"alpha", Alpha, 0, 1},
                                         {"active", Active, 0, 1}};

// A track holds plain floats, so a switch becomes 1 or 0, and a colour is parsed whole for each of
// its four channels, which keep one component each.
float ReadKeyValue(const Node& node, Reader& reader, AnimatedProperty property, int axis) {
    if (property == Active) return node.AsBool() ? 1 : 0;
    if (property != AnimatedProperty::Color) return node.AsFloat();
    // Qualified because the plain name is also an enumerator here.
    engine::Color color;
    ReadValue(node, reader, color);
    return color.Rgba()[axis];
}

float ReadTime(const Node& item) {
    // The time is the entry's key, not its value: in "0.25: 3" it is 0.25. A copy of the node with
    // the key as its text lets AsFloat parse it.
    Node key = item;
    key.kind = Node::Kind::Scalar;
    key.text = item.key;
    key.quoted = false;
    const float time = key.AsFloat();
    if (time < 0 || time > 1) item.Fail("a time is a fraction of the clip, from 0 to 1");
    return time;
}

Track ReadTrack(const Node& node, Reader& reader, AnimatedProperty property, int axis) {
    Track track;
    track.steps = property == Active;
    const auto addKey = [&](float time, const Node& value) {
        // Equal times fail too, so neighbouring keys always have a gap between them. The rule also
        // holds across an even list and single times in the same map.
        if (!track.keys.empty() && time <= track.keys.back().x) value.Fail("the times of a track must rise");
        track.keys.emplace_back(time, ReadKeyValue(value, reader, property, axis));
    };
    const auto addEvenly = [&](const std::vector<Node>& values) {
        // Three values land at 0, 0.5 and 1. The lower bound of 1 spares a single value a division
        // by zero and puts it at 0.
        const float gaps = std::max(1.0f, static_cast<float>(values.size()) - 1);
        for (std::size_t i = 0; i < values.size(); ++i) addKey(static_cast<float>(i) / gaps, values[i]);
    };

    if (node.IsList()) addEvenly(node.items);
    if (node.IsScalar()) addKey(0, node);
    if (node.IsMap()) {
        for (const Node& item : node.items) {
            if (item.key == "keys") {
                addEvenly(item.AsList());
            } else if (item.key == "ease" && item.AsText() == "Steps") {
                // Stepping is a flag of the track, not an ease, so this name must be caught before
                // the branch that reads an ease.
                track.steps = true;
            } else if (item.key == "ease") {
                ReadValue(item, reader, track.ease);
            } else if (item.key == "shift") {
                track.shift = Repeat(item.AsFloat(), 1);
            } else if (item.key == "repeat") {
                track.repeat = std::max(1, item.AsInt());
            } else {
                addKey(ReadTime(item), item);
            }
        }
    }
    // Reached with no keys by an empty list, or by a map that has only settings such as "ease".
    if (track.keys.empty()) node.Fail("a track needs a key");
    return track;
}

void ReadPart(const Node& part, Reader& reader, AnimationClip& clip) {
    for (const Node& item : part.AsMap()) {
        const auto* name = std::ranges::find(kChannelNames, item.key, &ChannelName::name);
        if (name == std::end(kChannelNames)) item.Fail("a clip cannot key \"" + item.key + '"');
        for (int axis = name->firstAxis; axis < name->firstAxis + name->axes; ++axis) {
            clip.channels.push_back({{part.key, name->property}, axis, ReadTrack(item, reader, name->property, axis)});
            // Slopes depend on whether the clip loops, so the loop field must have been read by
            // now.
            clip.channels.back().track.ComputeSlopes(clip.loop);
        }
    }
}

}  // namespace

void AnimationClip::Read(const Node& node, Reader& reader) {
    // The visitor only notes these nodes. They are parsed after it has finished, so the order of
    // the fields in the content does not matter.
    const Node* parts = nullptr;
    const Node* eventNames = nullptr;
    FieldVisitor::Read(node, reader, "AnimationClip", [&](FieldVisitor& field) {
        field("length", length);
        field("loop", loop);
        field("keys", parts);
        field("events", eventNames);
        field.Check(length > 0, "needs a length above 0");
    });
    if (parts) {
        for (const Node& part : parts->AsMap()) ReadPart(part, reader, *this);
    }
    if (eventNames) {
        for (const Node& item : eventNames->AsMap()) events.emplace_back(ReadTime(item), item.AsText());
        // Pairs compare by time first and then by name, so events at the same time end up in
        // alphabetical order.
        std::ranges::sort(events);
    }
}

}  // namespace keyhole::engine
