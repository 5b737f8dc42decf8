/*
 * Fills in the parameters of a template's tree. ApplyParameters lays the given values over the
 * defaults, resolves the defaults, then has Substitute walk the body with the result.
 */
#include "engine/content/parameters.h"

namespace keyhole::engine {

namespace {

void Substitute(Node& node, const Node& values) {
    for (Node& item : node.items) Substitute(item, values);
    if (!node.IsScalar() || node.text.find('$') == std::string::npos) return;

    // "$speed" looks up "speed" and may become a whole list or map. "${speed}" looks up "{speed}",
    // finds nothing and goes on to the loop below. An unknown name stays as text.
    if (const Node* value = node.text[0] == '$' ? values.Find(node.text.substr(1)) : nullptr) {
        node.Merge(*value);
        return;
    }
    for (const Node& value : values.items) {
        const std::string mark = "${" + value.key + '}';
        // The search goes on behind the inserted text, so a value that holds its own mark cannot
        // loop: "a${n}b" with n as "xy" becomes "axyb" and resumes at 3.
        for (auto at = node.text.find(mark); at != std::string::npos;
             at = node.text.find(mark, at + value.text.size())) {
            node.text.replace(at, mark.size(), value.AsText());
        }
    }
}

}  // namespace

void ApplyParameters(Node& body, const Node* with) {
    Node values = TakeItem(body, "params");
    if (with) {
        for (const Node& given : with->AsMap()) {
            // Without params, values is null, so any given name fails here.
            if (!values.Find(given.key)) given.Fail("there is no parameter \"" + given.key + '"');
            values.Set(given.key, given);
        }
    }
    if (values.IsNull()) return;
    // A default may name another parameter.
    const Node plain = values;
    // Defaults read from the unchanged copy, so their order does not matter, and given values stay
    // as written. With {a: 1, b: $a} and a given as 5, b becomes 5.
    for (Node& value : values.items) {
        if (!with || !with->Find(value.key)) Substitute(value, plain);
    }
    Substitute(body, values);
}

Node TakeItem(Node& map, std::string_view key) {
    Node* item = map.Find(key);
    if (!item) return {};
    Node taken = std::move(*item);
    // The moved-out item still holds its slot, so its index is valid until the erase.
    map.items.erase(map.items.begin() + (item - map.items.data()));
    return taken;
}

}  // namespace keyhole::engine
