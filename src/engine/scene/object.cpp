/*
 * Keeps the tree of objects: who owns whom, which branches are active, how components are searched
 * and how hooks reach them. An object's _active is derived from its own switch, its _destroyed
 * flag and its parent's _active, so a change to one of these must be followed by UpdateActive,
 * which tells the components. Destroy only deactivates and queues; Free later runs the destroy
 * hooks and drops the owning pointer.
 */
#include "engine/scene/object.h"

#include <deque>

#include "engine/scene/hook_lists.h"
#include "engine/scene/world.h"

namespace keyhole::engine {

namespace {

int objectCount = 0;

// The item must be among the owners. It is handed out rather than erased in place, so if the
// caller drops it, its destructor runs when the vector is already whole again.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    const auto found = std::ranges::find(owners, &item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*found);
    owners.erase(found);
    return taken;
}

}  // namespace

Object::Object(std::string name) : _name(std::move(name)) {
    _transform._object = this;
    ++objectCount;
}

Object::~Object() {
    // All lives end before any member is destroyed, so a component's destructor sees references to
    // its siblings as none. The base destructor's own EndLife then does nothing.
    EndLife();
    _transform.EndLife();
    for (const auto& component : _components) component->EndLife();
    --objectCount;
}

Object& Object::Create(std::string name, Transform* parent) {
    Object& object =
        (parent ? parent->GetObject() : GetWorld().GetScenes().Permanent().Root()).AddChild(std::move(name));
    // A new object starts with _active false; this takes on the parent's state.
    object.UpdateActive();
    return object;
}

int Object::Count() {
    return objectCount;
}

std::string Object::Path() const {
    return Parent() ? Parent()->Path() + '/' + _name : _name;
}

Scene& Object::GetScene() const {
    return _scene ? *_scene : _parent->GetScene();
}

Object* Object::Parent() const {
    // A scene's root is passed off as no parent, which keeps its name out of Path and ends a
    // search of ancestors below it.
    return _parent && !_parent->_scene ? _parent : nullptr;
}

void Object::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) UpdateActive();
}

void Object::Destroy() {
    // A scene's root has no parent and so ignores this, as does an object already destroyed.
    // Descendants keep _destroyed false and go inactive through their parent.
    if (!_parent || std::exchange(_destroyed, true)) return;
    GetWorld()._destroyedObjects.emplace_back(this);
    UpdateActive();
}

Object* Object::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // Breadth first, so the shallowest match wins. For "Arm/Hand", each Arm met is searched for a
    // Hand at any depth below it; an Arm without one does not end the search.
    for (std::deque<const Object*> open{this}; !open.empty(); open.pop_front()) {
        for (const auto& child : open.front()->_children) {
            if (child->_destroyed) continue;
            open.push_back(child.get());
            if (child->_name != name) continue;
            if (slash == std::string_view::npos) return child.get();
            if (Object* found = child->Find(path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

void Object::NotifyTrigger(Collider& other, bool entered) {
    ForEachRunning(
        [&](Component& component) { entered ? component.OnTriggerEntered(other) : component.OnTriggerExited(other); });
}

void Object::NotifyContact(const Contact& contact, bool began) {
    ForEachRunning(
        [&](Component& component) { began ? component.OnContactBegan(contact) : component.OnContactEnded(contact); });
}

void Object::NotifyAnimationEvent(std::string_view name) {
    ForEachRunning([name](Component& component) { component.OnAnimationEvent(name); });
}

Object& Object::AddChild(std::string name) {
    Object& child = *_children.emplace_back(new Object(std::move(name)));
    child._parent = this;
    return child;
}

void Object::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    _components.push_back(std::move(component));
}

void Object::Wake(Component& component) {
    // Services come before any hook that UpdateRunning may run. An exception from Inject is
    // logged, and the component still goes on to UpdateRunning.
    InjectComponent(component);
    component.UpdateRunning();
}

void* Object::FindFirst(Caster cast, Where where) const {
    void* first = nullptr;
    Search(cast, where, [&first](void* match) { return (first = match) != nullptr; });
    return first;
}

bool Object::Search(Caster cast, Where where, const std::function<bool(void*)>& found) const {
    if (void* match = _scene ? nullptr : cast(&_transform); match && found(match)) return true;
    for (const auto& component : _components) {
        if (void* match = component->_destroyed ? nullptr : cast(component.get()); match && found(match)) return true;
    }
    if (where == Where::Self) return false;
    if (where == Where::Ancestors) return Parent() && Parent()->Search(cast, where, found);
    return std::ranges::any_of(_children, [&](const auto& child) {
        // Tests the child's own switch, not _active: a search that starts in an inactive branch
        // still finds children that are themselves switched on.
        return !child->_destroyed && (where == Where::Descendants || child->_activeSelf) &&
               child->Search(cast, where, found);
    });
}

void Object::ForEachRunning(const std::function<void(Component&)>& call) {
    // By index: a hook may add components, and none is freed before the end of the frame.
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
        Component& component = *_components[i];
        // Tested at each turn, so a component that an earlier hook stopped is passed over.
        if (component._running) RunGuarded(component, [&] { call(component); });
    }
}

void Object::MoveTo(Object& parent, std::size_t index) {
    auto self = Extract(_parent->_children, *this);
    auto& siblings = parent._children;
    // The index counts siblings without this object: moving A to 2 in [A, B, C] leaves [B, C],
    // then gives [B, C, A]. Larger indices put it last.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
    _parent = &parent;
    // Collected before the first hook, inactive ones included, so hooks may rearrange the tree.
    // Activity is updated only after them.
    for (Component* component : GetComponentsInChildren<Component>(true)) {
        if (component->_created) RunGuarded(*component, [component] { component->OnReparented(); });
    }
    UpdateActive();
}

void Object::UpdateActive() {
    // The whole branch changes before the first hook runs, so that every hook sees it as it will be.
    std::vector<Component*> changed;
    MarkActive(changed);
    for (Component* component : changed) component->UpdateRunning();
}

void Object::MarkActive(std::vector<Component*>& changed) {
    const bool active = _activeSelf && !_destroyed && (!_parent || _parent->_active);
    // An unchanged object ends the descent, as nothing below it can have changed either: a child
    // switched off stays off when its parent goes on.
    if (std::exchange(_active, active) == active) return;
    if (!active) _transform.StopAllRoutines();
    for (const auto& component : _components) {
        if (!active) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (const auto& child : _children) child->MarkActive(changed);
}

void Object::RunDestroyHooks() {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        // Clearing _created first lets OnDestroyed run once at most, however often this is
        // reached.
        if (std::exchange(component._created, false)) RunGuarded(component, [&] { component.OnDestroyed(); });
    }
    // A copy, since a hook may move children; those that now have another parent are left out.
    const std::vector<Transform*> children = _transform.Children();
    for (const Transform* child : children) {
        if (child->GetObject()._parent == this) child->GetObject().RunDestroyHooks();
    }
}

void Object::Free() {
    RunDestroyHooks();
    // Deletes this object, so nothing may follow. The hooks above still ran with the branch in its
    // tree.
    Extract(_parent->_children, *this);
}

void Object::Free(Component& component) {
    // Stands in for RunDestroyHooks when one component goes and its object stays.
    if (std::exchange(component._created, false)) RunGuarded(component, [&] { component.OnDestroyed(); });
    Extract(_components, component);
}

}  // namespace keyhole::engine
