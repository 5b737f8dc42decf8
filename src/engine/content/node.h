#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace keyhole::engine {

/// Bad content or a bad record. Its text starts with the file and line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a YAML file or JSON text, with the place where it was written.
struct Node {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    std::string key;          ///< Its key, when it is an item of a map.
    std::string text;         ///< A scalar's text.
    bool quoted = false;      ///< The scalar was written as a string.
    std::vector<Node> items;  ///< A list's or map's items, in order.
    std::string_view file;
    int line = 0;

    static Node Scalar(std::string text, bool quoted = false);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const Node* Find(std::string_view name) const;
    Node* Find(std::string_view name);
    /// Makes this a map, and adds or replaces one item.
    Node& Set(std::string_view name, Node value);
    /// Maps merge key by key; anything else is replaced.
    void Merge(const Node& over);

    /// These throw a ContentError when the node is something else.
    const std::string& AsText() const;
    float AsFloat() const;
    int AsInt() const;
    long long AsInteger() const;
    double AsDouble() const;
    bool AsBool() const;
    const std::vector<Node>& AsList() const;
    const std::vector<Node>& AsMap() const;

    /// "content/levels/mall-2.yaml:41"
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view message) const;
};

/// Both throw a ContentError. `file` names the text in errors and must outlive the nodes.
Node ParseYaml(std::string_view text, std::string_view file);
Node ParseJson(std::string_view text);
/// Compact, with map items in order.
std::string ToJson(const Node& node);

}  // namespace keyhole::engine
