/*
 * Resolves templates, parameters and overrides into flat descriptions that the assembler can build
 * as they stand. Flatten expands a node, Instance fetches the template it names, and Apply lays
 * the node's own items over the result; they call each other until no template is left. Results
 * are cached by the address of the source node, so a description must keep its address and content
 * for as long as it is used.
 */
#include "engine/scene/descriptions.h"

#include "engine/content/parameters.h"
#include "engine/scene/assembler.h"
#include "engine/scene/world.h"

namespace keyhole::engine {

namespace {

constexpr int kDeepestNesting = 24;

/// As Object::Find, in a flat description.
Node* FindChild(Node& root, std::string_view path) {
    const auto slash = path.find('/');
    for (std::deque<Node*> open{&root}; !open.empty(); open.pop_front()) {
        Node* children = open.front()->Find("children");
        if (!children) continue;
        for (Node& child : children->items) {
            open.push_back(&child);
            const Node* name = child.Find("name");
            // Only the first name of the path is compared here; the rest is sought below the
            // match, and if it is not there, the search goes on.
            if (!name || name->text != path.substr(0, slash)) continue;
            if (slash == std::string_view::npos) return &child;
            if (Node* found = FindChild(child, path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

}  // namespace

Descriptions::Descriptions(World& world) : _content(world.GetContent()) {}

const Node& Descriptions::Flat(const Node& description) {
    // All who only name a template share one flat tree, and with it the assets that are written inside.
    const Node*& flat = description.IsScalar() ? _plainTemplates[&TemplateNamed(description)] : _flat[&description];
    if (!flat) flat = &_content.Keep(Flatten(description, 0));
    return *flat;
}

const Node& Descriptions::TemplateNamed(const Node& name) {
    return _content.Document(name.AsText().starts_with('#') ? name.text : "templates/" + name.text, &name);
}

const Node& Descriptions::NameNode(std::string_view name) {
    const Node*& node = _names[std::string(name)];
    // One lasting node for each name, so that callers who pass the same name also share an
    // address, by which _uses tells nodes apart.
    if (!node) node = &_content.Keep(Node::Scalar(std::string(name)));
    return *node;
}

void Descriptions::NoteUse(const Node& description) {
    if (std::ranges::find(_uses, &description) == _uses.end()) _uses.push_back(&description);
}

Object& Descriptions::Prototype(const Node& description) {
    std::unique_ptr<Scene>& holder = _prototypes[&Flat(description)];
    if (!holder) {
        auto scene = std::make_unique<Scene>("", true);
        Assembler assembler(_content);
        assembler.Build(description, scene->Root());
        assembler.Link();
        assembler.Release();
        // Stored only once Link has succeeded: after a throw the entry stays empty and the next
        // call builds anew.
        holder = std::move(scene);
    }
    return *holder->Root().Children().front();
}

Node Descriptions::Flatten(Node description, int depth) {
    if (description.IsScalar()) return Instance(description, {}, depth);
    description.AsMap();
    const Node name = TakeItem(description, "template");
    Node flat{.kind = Node::Kind::Map, .file = description.file, .line = description.line};
    // The template comes first and the description's own items are applied over it, so that they
    // win.
    if (!name.IsNull()) flat = Instance(name, TakeItem(description, "with"), depth);
    Apply(flat, std::move(description), depth);
    return flat;
}

Node Descriptions::Instance(const Node& name, const Node& with, int depth) {
    // A template that includes itself would recurse without end; nesting deeper than 24 is taken
    // as a sign of that.
    if (depth > kDeepestNesting) name.Fail("the template \"" + name.text + "\" includes itself");
    Node body = TemplateNamed(name);
    ApplyParameters(body, with.IsNull() ? nullptr : &with);
    // Asked before flattening, which may bring in the name of an inner template. A body without
    // its own name gets the last piece of this template's: "props/desk" becomes "desk", and a
    // plain "desk" stays whole, as npos + 1 is 0.
    const bool named = body.Find("name") != nullptr;
    Node flat = Flatten(std::move(body), depth + 1);
    if (!named) flat.Set("name", Node::Scalar(name.text.substr(name.text.find_last_of("/#") + 1)));
    return flat;
}

void Descriptions::Apply(Node& target, Node changes, int depth) {
    changes.AsMap();
    const Node children = TakeItem(changes, "children");
    const Node overrides = TakeItem(changes, "override");
    // A component named without fields must not wipe those that it has.
    std::erase_if(changes.items, [&](const Node& item) { return item.IsNull() && target.Find(item.key); });
    target.Merge(changes);

    if (!children.IsNull()) {
        if (!target.Find("children")) target.Set("children", Node{Node::Kind::List});
        for (const Node& child : children.AsList()) {
            // New children are added after the template's and replace none of them.
            if (!child.IsNull()) target.Find("children")->items.push_back(Flatten(child, depth));
        }
    }
    if (overrides.IsNull()) return;
    for (const Node& change : overrides.AsMap()) {
        // Sought after the children were added, so an override can reach those too.
        Node* child = FindChild(target, change.key);
        if (!child) change.Fail("there is no \"" + change.key + "\" to override");
        Apply(*child, change, depth);
    }
}

}  // namespace keyhole::engine
