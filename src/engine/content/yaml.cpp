/*
 * Parses one YAML document into a Node tree. ParseYaml runs the library's parser, whose events
 * drive TreeBuilder. Scalars and aliases go straight to Add, while lists and maps wait on the
 * _open stack until their end event, when Close passes them to Add. Add puts a finished node into
 * the innermost open parent, or makes it the root.
 */
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <optional>
#include <sstream>

#include "engine/content/node.h"

namespace keyhole::engine {

namespace {

/// Builds our own tree straight from the parser's events, which is faster than the library's and lets us reject
/// duplicate keys and follow merge keys.
class TreeBuilder final : public YAML::EventHandler {
public:
    explicit TreeBuilder(std::string_view file) : _file(file) { root.file = file; }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Make(Node::Kind::Null, mark), anchor); }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // Add stores an anchor only once its node is complete, so in "&a [*a]" the alias finds
        // nothing yet.
        if (!_anchors.contains(anchor)) Make(Node::Kind::Null, mark).Fail("an alias stands inside its own anchor");
        Add(_anchors[anchor], YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override {
        Node scalar = Make(Node::Kind::Scalar, mark);
        scalar.text = value;
        // The parser gives the tag "!" to untagged scalars that are not plain, such as quoted
        // ones.
        scalar.quoted = tag == "!";
        Add(std::move(scalar), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        _open.push_back({Make(Node::Kind::List, mark), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        _open.push_back({Make(Node::Kind::Map, mark), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    Node root;

private:
    // A list or map still being read. It keeps its anchor because end events carry none, and for a
    // map the key that waits for its value.
    struct Open {
        Node node;
        YAML::anchor_t anchor;
        std::optional<Node> key;
    };

    // The parser counts lines from 0.
    Node Make(Node::Kind kind, const YAML::Mark& mark) const { return {kind, {}, {}, false, {}, _file, mark.line + 1}; }

    void Close() {
        Open closed = std::move(_open.back());
        // Popped before Add runs, so that the back of the stack is the parent.
        _open.pop_back();
        if (const Node* base = closed.node.Find("<<")) {
            // The merge goes into a copy because base points into closed.node. Base items come
            // first and own ones replace them: {a: 1, b: 2} merged into a map with b: 3 gives {a:
            // 1, b: 3}. A list under "<<" fails in AsMap.
            Node merged = closed.node;
            merged.items = base->AsMap();
            for (const Node& item : closed.node.items) {
                if (&item != base) merged.Set(item.key, item);
            }
            closed.node = std::move(merged);
        }
        Add(std::move(closed.node), closed.anchor);
    }

    void Add(Node node, YAML::anchor_t anchor) {
        // Copied before a parent's key is set, and after Close has merged, so aliases get the
        // finished value.
        if (anchor != YAML::NullAnchor) _anchors[anchor] = node;
        if (_open.empty()) {
            root = std::move(node);
            return;
        }
        Open& parent = _open.back();
        if (parent.node.IsMap()) {
            // Keys and values arrive in turn: for "a: 1" the first call stores "a" and the second
            // adds the item. AsText rejects a key that is not a scalar.
            if (!parent.key) {
                if (parent.node.Find(node.AsText())) node.Fail("the key \"" + node.text + "\" is there twice");
                parent.key = std::move(node);
                return;
            }
            node.key = std::move(parent.key->text);
            // Errors about a value that starts on a later line point to its key.
            node.line = parent.key->line;
            parent.key.reset();
        }
        parent.node.items.push_back(std::move(node));
    }

    std::string_view _file;
    std::vector<Open> _open;
    std::map<YAML::anchor_t, Node> _anchors;
};

}  // namespace

Node ParseYaml(std::string_view text, std::string_view file) {
    std::istringstream stream{std::string(text)};
    TreeBuilder builder(file);
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        // Syntax errors become ContentErrors with a place; those the builder throws pass by this
        // handler unchanged.
        Node{.file = file, .line = error.mark.line + 1}.Fail(error.msg);
    }
    // A member is not moved on return by itself; without the move the whole tree would be copied.
    return std::move(builder.root);
}

}  // namespace keyhole::engine
