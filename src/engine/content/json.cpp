/*
 * Turns JSON text into Node trees and Node trees back into text. The library parses into an
 * ordered value first, which Convert then copies node by node, so map items keep their written
 * order both ways.
 */
#include <nlohmann/json.hpp>

#include "engine/content/node.h"

namespace keyhole::engine {

namespace {

using Json = nlohmann::ordered_json;

/// No record nests this deep; a damaged one must not run the stack out.
constexpr int kDeepest = 32;

Node Convert(const Json& json) {
    if (json.is_null()) return {};
    if (json.is_string()) return Node::Scalar(json.get<std::string>(), true);
    // Numbers and booleans are kept as unquoted text, which ToJson can write out as it stands:
    // 1.50 is held as 1.5.
    if (json.is_primitive()) return Node::Scalar(json.dump());
    Node node{json.is_array() ? Node::Kind::List : Node::Kind::Map};
    for (const auto& [key, value] : json.items()) {
        node.items.push_back(Convert(value));
        if (node.IsMap()) node.items.back().key = key;
    }
    return node;
}

std::string Quote(const std::string& text) {
    // A byte that is not valid UTF-8 becomes a replacement character; the default handler would
    // throw.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

Node ParseJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // Thrown during parsing, before Convert can recurse. The false given to parse below
        // silences syntax errors only, not this.
        if (depth > kDeepest) throw ContentError("nested too deeply");
        return true;
    };
    const Json json = Json::parse(text, limitDepth, false);
    if (json.is_discarded()) throw ContentError("not valid JSON");
    return Convert(json);
}

std::string ToJson(const Node& node) {
    if (node.IsNull()) return "null";
    if (node.IsScalar()) return node.quoted ? Quote(node.text) : node.text;
    std::string text(1, node.IsMap() ? '{' : '[');
    for (const Node& item : node.items) {
        if (text.size() > 1) text += ',';
        if (node.IsMap()) text += Quote(item.key) + ':';
        text += ToJson(item);
    }
    return text + (node.IsMap() ? '}' : ']');
}

}  // namespace keyhole::engine
