#pragma once

#include "engine/scene/object.h"

namespace keyhole::engine {

class Content;

/// Builds objects from their descriptions, all or nothing: until Finish they are inert, and if it is never reached they
/// are taken away again. Failures are ContentErrors.
class Assembler {
public:
    explicit Assembler(Content& content) : _content(content) {}
    ~Assembler();

    Content& GetContent() const { return _content; }

    /// One object with its children. The description is a map as in a scene file, or a template's name, and must live
    /// as long as the content (Content::Keep).
    Object& Build(const Node& description, Object& parent);
    /// An empty object, for a component that adds its own in Expand.
    Object& BuildEmpty(std::string name, Object& parent);
    /// Adds a component whose hooks wait for the others'; set its fields through the result.
    template <class T>
    T& AddComponent(Object& object) {
        return static_cast<T&>(Add(std::make_unique<T>(), object));
    }

    /// The object that a reference written on `from` means by that path and that `suits`, or none.
    static Object* FindNearest(Object& from, std::string_view path, const std::function<bool(Object&)>& suits = {});

    /// Lets components expand, then sets the references.
    void Link();
    /// Runs the installers, injects, and activates.
    void Finish();
    /// Keeps what was built as it is, inert.
    void Release() { _roots.clear(); }

private:
    friend void DeferReference(const Node&, Reader&, std::string_view, std::function<bool(Object&)>);

    struct Reference {
        Node name;
        Object* from;
        std::string_view type;
        std::function<bool(Object&)> set;
    };

    Object& BuildFlat(const Node& description, Object& parent);
    void ReadProperty(const Node& item, Object& object);
    void ReadComponent(const Node& item, Object& object);
    Component& Add(std::unique_ptr<Component> component, Object& object);

    Content& _content;
    std::vector<Object*> _roots;
    std::vector<Component*> _components;
    std::vector<Reference> _references;
};

}  // namespace keyhole::engine
