/*
 * Makes objects from type names found in content. Insert fills a map from name to maker function,
 * Make calls the maker, and ReadReflected takes the name from a node and has the new object read
 * its own fields.
 */
#include "engine/content/type_registry.h"

#include "engine/content/content.h"

namespace keyhole::engine {

std::unique_ptr<Reflected> TypeRegistry::Make(std::string_view name) const {
    const auto found = _makers.find(name);
    return std::unique_ptr<Reflected>(found == _makers.end() ? nullptr : found->second());
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(_makers.size());
    for (const auto& [name, make] : _makers) names.push_back(name);
    return names;
}

void TypeRegistry::Insert(std::string_view name, Reflected* (*make)()) {
    const auto [entry, added] = _makers.emplace(name, make);
    // Adding the same type again changes nothing, as its maker is the same; another type under a
    // taken name throws.
    if (!added && entry->second != make) throw std::logic_error("two types are named " + std::string(name));
}

std::unique_ptr<Reflected> ReadReflected(const Node& node, Reader& reader) {
    // In {Light: {range: 5}} the single key is the type and its item holds the fields. AsMap
    // itself rejects a list or null.
    if (!node.IsScalar() && node.AsMap().size() != 1) node.Fail("expected one type's name, with its fields");
    const std::string& name = node.IsScalar() ? node.text : node.items[0].key;
    auto made = reader.content->Types().Make(name);
    if (!made) node.Fail("there is no type \"" + name + '"');
    const Node noFields{.file = node.file, .line = node.line};
    FieldVisitor::Read(node.IsScalar() ? noFields : node.items[0], reader, name,
                       [&made](FieldVisitor& field) { made->Fields(field); });
    return made;
}

}  // namespace keyhole::engine
