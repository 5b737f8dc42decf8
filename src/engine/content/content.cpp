/*
 * Finds, reads and caches the content files, and builds shared assets from them. A request for an
 * asset goes from its name to a parsed document node, through inheritance, to an object that its
 * type's own functions make and fill. The cache is keyed by node addresses at two stages, so nodes
 * handed out must stay where they are while the Content lives. Files laid over the folder with Put
 * are looked up before those on disk.
 */
#include "engine/content/content.h"

#include <deque>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/content/parameters.h"

namespace keyhole::engine {

namespace {

constexpr std::string_view kShownFolder = "content/";
constexpr std::string_view kExtension = ".yaml";
constexpr int kMostBases = 32;

/// The name of the document that a node was written in.
std::string DocumentOf(const Node& node) {
    // Nodes made in code or read from elsewhere belong to no document.
    // "content/models/archive.yaml" gives "models/archive".
    if (!node.file.starts_with(kShownFolder)) return {};
    return std::string(
        node.file.substr(kShownFolder.size(), node.file.size() - kShownFolder.size() - kExtension.size()));
}

Node Resolve(Content& content, Node body, const Node* with, int depth) {
    // Parameters go in before `base` and `with` are taken out, so both are read from the body as
    // it stands after that.
    ApplyParameters(body, with);
    const Node base = TakeItem(body, "base");
    if (base.IsNull()) return body;
    // A circle of bases would otherwise recurse without end.
    if (depth > kMostBases) base.Fail("\"" + base.text + "\" is its own base");
    const Node baseWith = TakeItem(body, "with");
    Node merged =
        Resolve(content, content.Document(base.AsText(), &base), baseWith.IsNull() ? nullptr : &baseWith, depth + 1);
    // The base is resolved in full first, then the body is merged into it. A body that held only
    // `base` and `with` adds nothing.
    if (!body.items.empty()) merged.Merge(body);
    return merged;
}

}  // namespace

// Maps, sets and deques grown at the end keep their elements in place. Document, Keep and Inherit
// return references into them, and `inherited` and `assets` use node addresses as keys, so a
// container that moves its elements would break both.
struct Content::Cache {
    std::map<std::string, std::string, std::less<>> overlay;
    std::set<std::string> fileNames;
    std::map<std::string, Node, std::less<>> documents;
    std::map<std::string, Node, std::less<>> names;
    std::deque<Node> kept;
    std::map<const Node*, const Node*> inherited;
    std::map<std::pair<const Node*, TypeId>, void*> assets;
    // The owner of the assets; the map above only points at them. Being last, it is destroyed
    // first, while the nodes that assets may point at still exist.
    std::vector<std::unique_ptr<void, void (*)(void*)>> ownedAssets;
};

// A program at /usr/bin/game looks for /usr/bin/content, then /usr/share/keyhole/content. If
// neither exists the first is returned, and the failure shows when a file is read.
std::filesystem::path FindContentDirectory() {
    std::error_code error;
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const auto installed = programFolder.parent_path() / "share/keyhole/content";
    return !exists(programFolder / "content", error) && exists(installed, error) ? installed
                                                                                 : programFolder / "content";
}

Content::Content(std::filesystem::path directory, const TypeRegistry& types)
    : _directory(std::move(directory)), _types(types), _cache(std::make_unique<Cache>()) {}

Content::~Content() = default;

bool Content::HasFile(std::string_view path) const {
    std::error_code error;
    return _cache->overlay.contains(path) || is_regular_file(_directory / path, error);
}

std::string Content::ReadText(std::string_view path) const {
    if (const auto found = _cache->overlay.find(path); found != _cache->overlay.end()) return found->second;
    std::ifstream file(_directory / path, std::ios::binary);
    if (!file) throw ContentError("there is no file " + std::string(kShownFolder) + std::string(path));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> Content::ListFiles(std::string_view folder) const {
    std::vector<std::string> paths;
    std::error_code error;
    // With the error code, a folder that does not exist gives an empty list instead of an
    // exception. Only files on disk are listed, not those from Put.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_directory / folder, error)) {
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(_directory).generic_string());
    }
    std::ranges::sort(paths);
    return paths;
}

// ReadText sees the new text at once, but a document that is already parsed stays as it was, so
// call this before the document is first used.
void Content::Put(std::string_view path, std::string text) {
    _cache->overlay[std::string(path)] = std::move(text);
}

const Node& Content::Document(std::string_view name, const Node* usedAt) {
    const Node nowhere;
    const Node& place = usedAt ? *usedAt : nowhere;
    const auto hash = name.find('#');
    // "#desk" alone means an item in the same document as `usedAt`; "models/archive#desk" names
    // the document "models/archive".
    const std::string file = hash == 0 ? DocumentOf(place) : std::string(name.substr(0, hash));

    auto found = _cache->documents.find(file);
    if (found == _cache->documents.end()) {
        const std::string path = file + std::string(kExtension);
        const std::string& shown = *_cache->fileNames.insert(std::string(kShownFolder) + path).first;
        if (!HasFile(path)) place.Fail("there is no file " + shown);
        Node document = ParseYaml(ReadText(path), shown);
        // Top-level items whose key starts with an underscore are dropped after parsing, so a name
        // with a # cannot reach them.
        std::erase_if(document.items, [](const Node& item) { return item.key.starts_with('_'); });
        found = _cache->documents.emplace(file, std::move(document)).first;
    }
    if (hash == std::string_view::npos) return found->second;

    const Node* item = found->second.Find(name.substr(hash + 1));
    if (!item) place.Fail(std::string(found->second.file) + " has no \"" + std::string(name.substr(hash + 1)) + '"');
    return *item;
}

const Node& Content::Keep(Node node) {
    return _cache->kept.emplace_back(std::move(node));
}

// Gives one node per distinct name, so repeated loads by name do not add nodes.
const Node& Content::Keep(std::string_view name) {
    return _cache->names.try_emplace(std::string(name), Node::Scalar(std::string(name))).first->second;
}

const Node& Content::Inherit(const Node& value) {
    if (!value.Find("base") && !value.Find("params")) return value;
    // Keyed by address, so `value` must outlive the cache entry. If Resolve throws, the entry
    // stays null and the next call tries again.
    const Node*& result = _cache->inherited[&value];
    if (!result) result = &Keep(Resolve(*this, value, nullptr, 0));
    return *result;
}

void* Content::LoadAsset(const Node& value, const AssetType& type) {
    // A name leads to the document's own node, so all fields that name it share one key and one
    // asset. A map written in place is its own key.
    const Node& source = value.IsScalar() ? Document(value.text, &value) : value;
    const std::pair key(&source, type.id);
    if (const auto found = _cache->assets.find(key); found != _cache->assets.end()) return found->second;

    // Known before it is read, so that assets may name each other.
    void* asset = _cache->ownedAssets.emplace_back(type.make(), type.destroy).get();
    _cache->assets[key] = asset;
    try {
        Reader reader{this};
        type.read(Inherit(source), reader, asset);
    } catch (const ContentError&) {
        // Only the lookup entry goes, so a later load tries again with a new object. The failed
        // one stays owned, which keeps valid the pointers that other assets took to it during the
        // read.
        _cache->assets.erase(key);
        throw;
    }
    return asset;
}

}  // namespace keyhole::engine
