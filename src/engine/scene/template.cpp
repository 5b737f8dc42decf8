/*
 * Turns a reference to a template in content into live objects or its prototype. Loading keeps
 * only the address of the content node, so that node must outlive the template; the description is
 * looked up when a name, a prototype or a new object is asked for.
 */
#include "engine/scene/template.h"

#include <fmt/core.h>

#include "engine/scene/assembler.h"
#include "engine/scene/descriptions.h"
#include "engine/scene/world.h"

namespace keyhole::engine {

namespace {

Descriptions& GetDescriptions() {
    return GetWorld().Use<Descriptions>();
}

const Node& Present(const Node* description) {
    if (!description) ThrowNone("template");
    return *description;
}

}  // namespace

const std::string& TemplateBase::GetName() const {
    static const std::string unnamed = "Object";
    const Node* name = GetDescriptions().Flat(Present(_description)).Find("name");
    return name ? name->text : unnamed;
}

void TemplateBase::Load(const Node& use) {
    _description = use.IsNull() ? nullptr : &use;
    // Only the name is checked now: a catalogue names far more templates than one run uses.
    if (use.IsScalar()) GetDescriptions().TemplateNamed(use);
    if (_description) GetDescriptions().NoteUse(use);
}

void TemplateBase::Load(std::string_view name) {
    Load(GetDescriptions().NameNode(name));
}

// Uses _description unchecked: Template calls this after Prototype or Make, which have already
// thrown if the template is empty.
void TemplateBase::Expect(bool found, std::string_view type) const {
    if (!found) _description->Fail(fmt::format("the template \"{}\" has no {}", GetName(), type));
}

Object& TemplateBase::Prototype() const {
    return GetDescriptions().Prototype(Present(_description));
}

Object& TemplateBase::Make(Transform* parent, const Pose* pose) const {
    World& world = GetWorld();
    Assembler assembler(world.GetContent());
    Object& object =
        assembler.Build(Present(_description), parent ? parent->GetObject() : world.GetScenes().Permanent().Root());
    // The pose is in world space, so it needs the parent that Build was given. It comes before
    // Link and Finish so that whatever they run finds the object in place.
    if (pose) object.GetTransform().SetPositionAndRotation(pose->position, pose->rotation);
    assembler.Link();
    assembler.Finish();
    return object;
}

}  // namespace keyhole::engine
