#pragma once

#include "engine/scene/object.h"

namespace keyhole::engine {

/// The part of a Template that does not depend on the component asked for.
class TemplateBase {
public:
    explicit operator bool() const { return _description != nullptr; }
    bool operator==(const TemplateBase&) const = default;

    /// The name that its objects get.
    const std::string& GetName() const;

protected:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    void Load(const Node& use);
    void Load(std::string_view name);
    /// Fails at the place of use unless the object has what the field asks for.
    void Expect(bool found, std::string_view type) const;
    Object& Prototype() const;
    Object& Make(Transform* parent, const Pose* pose) const;

private:
    const Node* _description = nullptr;
};

/// A recipe for objects whose top object has a T. In content: a name under templates/, or an object written in place.
template <class T = Object>
class Template : public TemplateBase {
public:
    Template() = default;
    explicit Template(std::string_view name) { Load(name); }
    template <class U>
    requires(!std::same_as<U, T>) Template(const Template<U>& other) : TemplateBase(other) {}

    /// The new object is injected and, if it is active, created and enabled. It keeps the template's local pose.
    /// Without a parent it lasts as long as the world.
    T* Instantiate(Transform* parent = nullptr) const { return Part(Make(parent, nullptr)); }
    /// The same at a place in the world.
    T* Instantiate(Vec3 position, Quat rotation, Transform* parent = nullptr) const {
        const Pose pose{position, rotation};
        return Part(Make(parent, &pose));
    }

    /// The designer's values, on a copy that is in no scene and whose hooks never run.
    const T* operator->() const { return Part(Prototype()); }
    const T& operator*() const { return *operator->(); }

    void Read(const Node& node, Reader& /*reader*/) { Load(node); }

private:
    T* Part(Object& object) const {
        T* part = PartOf<T>(object);
        Expect(part != nullptr, TypeName<T>());
        return part;
    }
};

}  // namespace keyhole::engine
