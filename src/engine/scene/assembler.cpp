/*
 * Turns descriptions into objects in steps. Build makes the objects and reads their fields,
 * putting references aside, because their targets may not exist yet. Link lets components add more
 * objects and then resolves the references. Finish injects services and wakes everything, or
 * Release keeps it inert. Until one of these two empties _roots, the destructor frees what was
 * built, so a throw on the way leaves nothing behind.
 */
#include "engine/scene/assembler.h"

#include "engine/scene/descriptions.h"
#include "engine/scene/hook_lists.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"
#include "engine/services/installer.h"

namespace keyhole::engine {

namespace {

using Test = std::function<bool(Object&)>;

/// Looks for the path at `top` and below it, level by level, leaving out one branch that was searched before.
Object* FindBelow(Object& top, bool withTop, const Object* skipped, std::string_view path, const Test& suits) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    std::vector<Object*> open{&top};
    // By index, since the list grows as it is walked; this order finds the shallowest match first.
    for (std::size_t i = 0; i < open.size(); ++i) {
        Object& object = *open[i];
        if (object.GetName() == name && (i > 0 || withTop)) {
            if (slash == std::string_view::npos && (!suits || suits(object))) return &object;
            if (slash != std::string_view::npos) {
                // If the rest of the path is not below this match, the search goes on to the next
                // object of the same name.
                if (Object* found = FindBelow(object, false, nullptr, path.substr(slash + 1), suits)) return found;
            }
        }
        for (const auto& child : object.Children()) {
            if (child.get() != skipped && !child->IsDestroyed()) open.push_back(child.get());
        }
    }
    return nullptr;
}

}  // namespace

void DeferReference(const Node& node, Reader& reader, std::string_view type, Test set) {
    if (!reader.assembler) node.Fail("only a scene or template can point at an object");
    // Called only for its check, so that a reference that is no text fails here and not in Link.
    node.AsText();
    reader.assembler->_references.push_back({node, reader.object, type, std::move(set)});
}

Assembler::~Assembler() {
    for (Object* root : _roots) root->Free();
}

Object& Assembler::Build(const Node& description, Object& parent) {
    return BuildFlat(GetWorld().Use<Descriptions>().Flat(description), parent);
}

Object& Assembler::BuildEmpty(std::string name, Object& parent) {
    const auto isAbove = [&parent](const Object* root) {
        return parent.GetTransform().IsChildOf(root->GetTransform());
    };
    // Only the topmost objects are recorded, as freeing one takes away what was built below it.
    const bool isRoot = std::ranges::none_of(_roots, isAbove);
    Object& object = parent.AddChild(std::move(name));
    if (isRoot) _roots.push_back(&object);
    return object;
}

Object* Assembler::FindNearest(Object& from, std::string_view path, const Test& suits) {
    if (path == "." || path == "..") {
        Object* object = path == "." ? &from : from.Parent();
        return object && (!suits || suits(*object)) ? object : nullptr;
    }
    if (path.starts_with("./")) return FindBelow(from, false, nullptr, path.substr(2), suits);
    if (path.starts_with("../")) return from.Parent() ? FindNearest(*from.Parent(), path.substr(3), suits) : nullptr;

    const Object* searched = nullptr;
    // The scope widens one ancestor at a time, leaving out the branch just searched. From a Lamp
    // in a Desk in a Room, "Door" is sought in the Lamp, then in the rest of the Desk, then in the
    // rest of the Room.
    for (Object* scope = &from; scope; searched = std::exchange(scope, scope->_parent)) {
        // A scope whose _scene is set does not itself match by name, though what lies below it
        // does.
        if (Object* found = FindBelow(*scope, !scope->_scene, searched, path, suits)) return found;
    }
    return nullptr;
}

void Assembler::Link() {
    // By index, since Expand may add components, which lengthens the list; those are then expanded
    // in their turn.
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->Expand(*this);
    for (const Reference& reference : _references) {
        // The setter serves as the test: it returns whether it took the object, so the first
        // object that it accepts ends the search with the reference set.
        if (FindNearest(*reference.from, reference.name.text, reference.set)) continue;
        // Searched again without the test, only to tell a missing object from one of the wrong
        // kind.
        const bool exists = FindNearest(*reference.from, reference.name.text) != nullptr;
        reference.name.Fail(exists ? fmt::format("\"{}\" has no {}", reference.name.text, reference.type)
                                   : fmt::format("there is no object \"{}\"", reference.name.text));
    }
    _references.clear();
}

void Assembler::Finish() {
    Container& services = GetWorld().Services();
    bool installed = false;
    for (Component* component : _components) {
        if (auto* installer = dynamic_cast<Installer*>(component)) {
            RunGuarded(*installer, [&] { installer->InstallBindings(services); });
            installed = true;
        }
    }
    if (installed) services.InjectAll();
    // Comes after all bindings are installed and before any object is activated, so hooks find
    // their services in place.
    for (Component* component : _components) InjectComponent(*component);

    std::vector<Component*> activated;
    // Empties _roots first, so from here on the destructor no longer frees the objects. The
    // components of all roots are gathered before the first of their hooks runs.
    for (Object* root : std::exchange(_roots, {})) root->MarkActive(activated);
    for (Component* component : activated) component->UpdateRunning();
    if (installed) services.InitializeAll();
}

Object& Assembler::BuildFlat(const Node& description, Object& parent) {
    Object& object = BuildEmpty("Object", parent);
    for (const Node& item : description.items) {
        // A capital marks a component: "Halo" is one, "layer" is a property. The cast is needed
        // because isupper is undefined for negative characters.
        if (!item.key.empty() && std::isupper(static_cast<unsigned char>(item.key[0]))) {
            ReadComponent(item, object);
        } else {
            ReadProperty(item, object);
        }
    }
    if (const Node* children = description.Find("children")) {
        for (const Node& child : children->items) BuildFlat(child, object);
    }
    return object;
}

void Assembler::ReadProperty(const Node& item, Object& object) {
    Reader reader{&_content, this, &object};
    const auto read = [&](auto value) { return ReadValue(item, reader, value), value; };
    Transform& transform = object.GetTransform();
    if (item.key == "name") {
        object._name = item.AsText();
    } else if (item.key == "position") {
        transform.SetLocalPosition(read(Vec3()));
    } else if (item.key == "rotation") {
        transform.SetLocalRotation(read(Quat()));
    } else if (item.key == "scale") {
        transform.SetLocalScale(read(Vec3()));
    } else if (item.key == "active") {
        object._activeSelf = item.AsBool();
    } else if (item.key == "layer") {
        object.layer = ReadLayer(item);
    } else if (item.key == "tag") {
        object.tag = item.AsText();
    } else if (item.key != "children") {
        item.Fail("an object has no property \"" + item.key + '"');
    }
}

void Assembler::ReadComponent(const Node& item, Object& object) {
    // What follows a '#' only tells keys apart: "Halo#2" makes a Halo. Without one, find returns
    // npos and the whole key is the type.
    const std::string_view type = std::string_view(item.key).substr(0, item.key.find('#'));
    std::unique_ptr<Reflected> made = _content.Types().Make(type);
    // Catches both an unknown name, which gives null, and a registered type that is no component,
    // so the static_cast below holds.
    if (!dynamic_cast<Component*>(made.get())) item.Fail(fmt::format("there is no component \"{}\"", type));
    Component& component = Add(std::unique_ptr<Component>(static_cast<Component*>(made.release())), object);

    Reader reader{&_content, this, &object};
    FieldVisitor::Read(item, reader, type, [&component](FieldVisitor& field) {
        field("enabled", component._enabled);
        component.Fields(field);
    });
}

Component& Assembler::Add(std::unique_ptr<Component> component, Object& object) {
    Component& added = *_components.emplace_back(component.get());
    object.Attach(std::move(component));
    return added;
}

}  // namespace keyhole::engine
