#pragma once

#include <map>
#include <memory>

#include "engine/content/fields.h"

namespace keyhole::engine {

/// What content can make by naming its type: components, and parts such as an animator state's behaviours.
class Reflected {
public:
    virtual ~Reflected() = default;
    virtual void Fields(FieldVisitor& /*field*/) {}
};

class TypeRegistry {
public:
    /// Registers each type under its class name.
    template <class... Types>
    void Add() {
        (AddAs<Types>(TypeName<Types>()), ...);
    }

    /// For the second of two classes of one name.
    template <class T>
    void AddAs(std::string_view name) {
        Insert(name, []() -> Reflected* { return new T(); });
    }

    /// None for an unknown name.
    std::unique_ptr<Reflected> Make(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    void Insert(std::string_view name, Reflected* (*make)());

    std::map<std::string, Reflected* (*)(), std::less<>> _makers;
};

std::unique_ptr<Reflected> ReadReflected(const Node& node, Reader& reader);

/// `TypeName`, or `{TypeName: {its fields}}`.
template <std::derived_from<Reflected> T>
void ReadValue(const Node& node, Reader& reader, std::unique_ptr<T>& value) {
    auto made = ReadReflected(node, reader);
    T* typed = dynamic_cast<T*>(made.get());
    if (!typed) node.Fail("expected a kind of " + std::string(TypeName<T>()));
    static_cast<void>(made.release());
    value.reset(typed);
}

}  // namespace keyhole::engine
