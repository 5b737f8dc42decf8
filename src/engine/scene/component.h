#pragma once

#include <array>

#include "engine/content/type_registry.h"
#include "engine/scene/ref.h"
#include "engine/time/routine.h"

namespace keyhole::engine {

class Assembler;
class Collider;
class Injector;
class Object;
class Transform;
struct Contact;

/// One piece of an object's behaviour or data. Its fields and references are set and its services injected before any
/// hook runs. In content, every component also takes `enabled`.
class Component : public Reflected, public Referable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Inject(Injector& /*inject*/) {}

    Object& GetObject() const { return *_object; }
    Transform& GetTransform() const;
    /// The object's name.
    const std::string& GetName() const;
    /// Activate or deactivate the whole object.
    void SetActive(bool active);

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _running; }
    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

    /// As on Object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    /// Runs the routine up to its first wait. It stops when the object is deactivated, and does not start on an
    /// inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Adds objects that follow from the fields (a level's props from its plan), before references are looked up.
    virtual void Expand(Assembler& /*assembler*/) {}
    /// Once, when the object is first active; also for a disabled component.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before its first per-frame hook.
    virtual void OnStart() {}
    virtual void OnDisabled() {}
    /// Only after OnCreated.
    virtual void OnDestroyed() {}
    /// The object or one of its ancestors got another parent, or another place among its siblings.
    virtual void OnReparented() {}

    virtual void OnTriggerEntered(Collider& /*other*/) {}
    virtual void OnTriggerExited(Collider& /*other*/) {}
    virtual void OnContactBegan(const Contact& /*contact*/) {}
    virtual void OnContactEnded(const Contact& /*contact*/) {}
    /// An event of a clip that an animator on this object plays.
    virtual void OnAnimationEvent(std::string_view /*name*/) {}

private:
    friend class Assembler;
    friend class HookLists;
    friend class Object;

    // A component that does not override one of these is struck off that list at its first call, so idle objects cost
    // nothing. That is why they are private: an override must not call them.
    virtual void OnFixedStep();
    virtual void OnFrame();
    virtual void OnLateFrame();

    void UpdateRunning();

    Object* _object = nullptr;
    std::vector<RoutineHandle> _routines;
    std::array<int, 3> _hookSlots{-1, -1, -1};
    std::array<bool, 3> _lacksHook{};
    bool _enabled = true;
    bool _running = false;
    bool _created = false;
    bool _started = false;
    bool _destroyed = false;
};

}  // namespace keyhole::engine
