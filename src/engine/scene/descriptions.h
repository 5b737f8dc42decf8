#pragma once

#include <map>

#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "engine/scene/system.h"

namespace keyhole::engine {

/// Objects' descriptions with their templates, parameters and overrides worked in, each done once.
class Descriptions : public System {
public:
    explicit Descriptions(World& world);

    /// The description (a map, or a template's name) as a plain tree of properties, components and children.
    const Node& Flat(const Node& description);
    /// The file, or item of a file, that a template's name means.
    const Node& TemplateNamed(const Node& name);
    /// A node that holds this name and lasts.
    const Node& NameNode(std::string_view name);
    /// Notes a description that a field holds for later, and gives all so far: they are not built until they are used.
    void NoteUse(const Node& description);
    const std::vector<const Node*>& Uses() const { return _uses; }
    /// The description's one inert object.
    Object& Prototype(const Node& description);
    void ClearPrototypes() { _prototypes.clear(); }

private:
    Node Flatten(Node description, int depth);
    Node Instance(const Node& name, const Node& with, int depth);
    void Apply(Node& target, Node changes, int depth);

    Content& _content;
    std::vector<const Node*> _uses;
    std::map<const Node*, const Node*> _flat;
    std::map<const Node*, const Node*> _plainTemplates;
    std::map<std::string, const Node*, std::less<>> _names;
    std::map<const Node*, std::unique_ptr<Scene>> _prototypes;  ///< Apart, so that no reference can cross over.
};

}  // namespace keyhole::engine
