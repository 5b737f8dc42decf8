#pragma once

#include <memory>

#include "engine/scene/kind_cast.h"
#include "engine/scene/transform.h"

namespace keyhole::engine {

class Scene;

/// A named node of a scene, made of components. Its parent owns it.
class Object final : public Referable {
public:
    /// An empty, active object. Without a parent it lasts as long as the world.
    static Object& Create(std::string name, Transform* parent = nullptr);
    ~Object() override;

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Canvas/Menu/Hide", for messages.
    std::string Path() const;
    Transform& GetTransform() const { return _transform; }
    Scene& GetScene() const;
    /// None at the top of a scene.
    Object* Parent() const;
    const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }

    bool IsActiveSelf() const { return _activeSelf; }
    /// Active itself, and so is every ancestor.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    /// Deactivates it now and frees it, with its children, at the end of the frame; references read as none from then.
    void Destroy();
    bool IsDestroyed() const { return _destroyed; }

    /// `setUp` sets the fields before the creation hook.
    template <class T>
    T& AddComponent(const std::function<void(T&)>& setUp = {}) {
        auto component = std::make_unique<T>();
        T& added = *component;
        Attach(std::move(component));
        if (setUp) setUp(added);
        Wake(added);
        return added;
    }

    /// T is a component class or an interface. Each search gives the first match, or none.
    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(FindFirst(&Cast<T>, Where::Self));
    }
    /// On this object or its nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        return static_cast<T*>(FindFirst(&Cast<T>, Where::Ancestors));
    }
    /// On this object (active or not) or a descendant, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<T*>(FindFirst(&Cast<T>, includeInactive ? Where::Descendants : Where::ActiveDescendants));
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return Collect<T>(Where::Self);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return Collect<T>(includeInactive ? Where::Descendants : Where::ActiveDescendants);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The shallowest descendant of that name; "Arm/Hand" looks for a Hand below an Arm.
    Object* Find(std::string_view path) const;

    /// How physics and animators reach the hooks of this object's enabled components.
    void NotifyTrigger(Collider& other, bool entered);
    void NotifyContact(const Contact& contact, bool began);
    void NotifyAnimationEvent(std::string_view name);

    /// How many objects exist, for finding leaks.
    static int Count();

    int layer = 0;  ///< Physics reads it when a collider is enabled.
    std::string tag;

private:
    friend class Assembler;
    friend class Component;
    friend class Scene;
    friend class Transform;
    friend class World;

    enum class Where { Self, Ancestors, Descendants, ActiveDescendants };
    using Caster = void* (*)(Component*);

    template <class T>
    static void* Cast(Component* component) {
        return KindCast<T>(component);
    }

    template <class T>
    std::vector<T*> Collect(Where where) const {
        std::vector<T*> found;
        Search(&Cast<T>, where, [&found](void* match) { return found.push_back(static_cast<T*>(match)), false; });
        return found;
    }

    explicit Object(std::string name);
    Object& AddChild(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void Wake(Component& component);
    void* FindFirst(Caster cast, Where where) const;
    /// Stops, and gives true, when `found` does.
    bool Search(Caster cast, Where where, const std::function<bool(void*)>& found) const;
    void ForEachRunning(const std::function<void(Component&)>& call);
    void MoveTo(Object& parent, std::size_t index);
    void UpdateActive();
    void MarkActive(std::vector<Component*>& changed);
    void RunDestroyHooks();
    void Free();
    void Free(Component& component);

    std::string _name;
    mutable Transform _transform;
    Object* _parent = nullptr;
    Scene* _scene = nullptr;  ///< Set on a scene's root alone.
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Object>> _children;
    bool _activeSelf = true;
    bool _active = false;
    bool _destroyed = false;
};

inline Transform& Component::GetTransform() const {
    return _object->GetTransform();
}

template <class T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
    return _object->GetComponentInParent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _object->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _object->GetComponentsInChildren<T>(includeInactive);
}

/// The object itself for T = Object, else its component.
template <class T>
T* PartOf(Object& object) {
    if constexpr (std::same_as<T, Object>) {
        return &object;
    } else {
        return object.GetComponent<T>();
    }
}

/// Notes a reference that is looked up once the whole scene or template stands. `set` tells whether the object suits.
void DeferReference(const Node& node, Reader& reader, std::string_view type, std::function<bool(Object&)> set);

/// In content a reference is the name of an object; see docs/content.md.
template <class T>
void ReadValue(const Node& node, Reader& reader, Ref<T>& value) {
    value = nullptr;
    if (node.IsNull()) return;
    DeferReference(node, reader, TypeName<T>(), [&value](Object& object) {
        value = PartOf<T>(object);
        return value.Get() != nullptr;
    });
}

}  // namespace keyhole::engine
