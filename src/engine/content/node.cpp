/*
 * Looks up, merges and converts the nodes of a content tree. Scalars stay text until an As method
 * reads them, and a mismatch ends in Fail, which throws with the node's place. A map is a vector
 * searched from the front, so items keep their order, and Set and Merge look for a key before they
 * add it.
 */
#include "engine/content/node.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/content/text.h"

namespace keyhole::engine {

namespace {

[[noreturn]] void FailExpecting(const Node& node, std::string_view wanted) {
    const std::string found = node.IsScalar() ? '"' + node.text + '"'
                              : node.IsList() ? "a list"
                              : node.IsMap()  ? "a map"
                                              : "nothing";
    const std::string field = node.key.empty() ? "" : " for \"" + node.key + '"';
    node.Fail("expected " + std::string(wanted) + field + ", not " + found);
}

// Quoted scalars convert too. The whole text has to be used up: "1.5" read as an int stops at the
// point and fails.
template <class Number>
Number NumberOf(const Node& node, std::string_view wanted) {
    const auto number = ParseNumber<Number>(node.text);
    if (!node.IsScalar() || !number) FailExpecting(node, wanted);
    return *number;
}

}  // namespace

Node Node::Scalar(std::string text, bool quoted) {
    return {Kind::Scalar, {}, std::move(text), quoted};
}

// The pointer goes stale once items grows or shrinks.
const Node* Node::Find(std::string_view name) const {
    if (!IsMap()) return nullptr;
    const auto found = std::ranges::find(items, name, &Node::key);
    return found == items.end() ? nullptr : &*found;
}

Node* Node::Find(std::string_view name) {
    // as_const picks the const overload; without it this would call itself without end.
    return const_cast<Node*>(std::as_const(*this).Find(name));
}

Node& Node::Set(std::string_view name, Node value) {
    kind = Kind::Map;
    value.key = name;
    // A replaced item keeps its position in the map.
    if (Node* item = Find(name)) return *item = std::move(value);
    return items.emplace_back(std::move(value));
}

void Node::Merge(const Node& over) {
    if (!IsMap() || !over.IsMap()) {
        // Kind, value, file and line all come from the other node, even a null one, but the key
        // stays, since the other may be an item of another name.
        std::string ownKey = std::move(key);
        *this = over;
        key = std::move(ownKey);
        return;
    }
    // {a: 1, b: {c: 2}} merged with {b: {d: 3}} gives {a: 1, b: {c: 2, d: 3}}.
    for (const Node& item : over.items) {
        if (Node* own = Find(item.key)) {
            own->Merge(item);
        } else {
            items.push_back(item);
        }
    }
}

const std::string& Node::AsText() const {
    if (!IsScalar()) FailExpecting(*this, "a text");
    return text;
}

float Node::AsFloat() const {
    return NumberOf<float>(*this, "a number");
}
double Node::AsDouble() const {
    return NumberOf<double>(*this, "a number");
}
int Node::AsInt() const {
    return NumberOf<int>(*this, "a whole number");
}
long long Node::AsInteger() const {
    return NumberOf<long long>(*this, "a whole number");
}

bool Node::AsBool() const {
    if (!IsScalar() || (text != "true" && text != "false")) FailExpecting(*this, "true or false");
    return text == "true";
}

const std::vector<Node>& Node::AsList() const {
    if (!IsList()) FailExpecting(*this, "a list");
    return items;
}

const std::vector<Node>& Node::AsMap() const {
    if (!IsMap()) FailExpecting(*this, "a map");
    return items;
}

std::string Node::Where() const {
    // Nodes from ParseJson have no file, so their errors carry no place.
    return file.empty() ? "" : std::string(file) + ':' + std::to_string(line);
}

void Node::Fail(std::string_view message) const {
    throw ContentError((file.empty() ? "" : Where() + ": ") + std::string(message));
}

}  // namespace keyhole::engine
