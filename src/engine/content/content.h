#pragma once

#include <filesystem>
#include <memory>

#include "engine/content/fields.h"

namespace keyhole::engine {

class TypeRegistry;

/// The content folder beside the running program, or the installed one.
std::filesystem::path FindContentDirectory();

/// The files under content/, parsed once, and the assets read from them. Every failure is a ContentError.
class Content {
public:
    Content(std::filesystem::path directory, const TypeRegistry& types);
    ~Content();

    const TypeRegistry& Types() const { return _types; }

    /// Paths run from the content folder and include the extension.
    bool HasFile(std::string_view path) const;
    std::string ReadText(std::string_view path) const;
    /// The paths of the files below a folder, sorted.
    std::vector<std::string> ListFiles(std::string_view folder) const;
    /// Lays a file over the folder's, in memory.
    void Put(std::string_view path, std::string text);

    /// "settings/audio" is that .yaml file; "models/archive#desk" is one item of the map in it. Errors point at
    /// `usedAt`.
    const Node& Document(std::string_view name, const Node* usedAt = nullptr);
    /// Gives a node that was made in code the content's lifetime.
    const Node& Keep(Node node);

    /// The one asset of that name and type.
    template <class T>
    T& Load(std::string_view name) {
        return Load<T>(Keep(name));
    }

    /// The asset that a field's value gives: a name, or a map written in place.
    template <class T>
    T& Load(const Node& value) {
        static constexpr AssetType type{
            TypeIdOf<T>(), []() -> void* { return new T(); }, [](void* asset) { delete static_cast<T*>(asset); },
            [](const Node& node, Reader& reader, void* asset) { ReadValue(node, reader, *static_cast<T*>(asset)); }};
        return *static_cast<T*>(LoadAsset(value, type));
    }

    /// Applies `base`, `params` and `with` (see docs/content.md); any other node comes back as it is.
    const Node& Inherit(const Node& value);

private:
    struct AssetType {
        TypeId id;
        void* (*make)();
        void (*destroy)(void*);
        void (*read)(const Node&, Reader&, void*);
    };
    struct Cache;

    const Node& Keep(std::string_view name);
    void* LoadAsset(const Node& value, const AssetType& type);

    std::filesystem::path _directory;
    const TypeRegistry& _types;
    std::unique_ptr<Cache> _cache;
};

}  // namespace keyhole::engine
