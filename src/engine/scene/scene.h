#pragma once

#include <deque>

#include "engine/events/event.h"
#include "engine/scene/object.h"

namespace keyhole::engine {

class Content;

/// A tree of objects that is loaded and unloaded as one.
class Scene : public Referable {
public:
    /// Nothing in an inert scene is ever activated.
    explicit Scene(std::string name, bool inert = false);

    const std::string& GetName() const { return _root->GetName(); }
    /// The unnamed holder of the top objects: search from it, or give its transform as a parent.
    Object& Root() const { return *_root; }
    /// Disables everything and runs its destruction hooks; all that is left to do is to free the scene.
    void Close();

private:
    std::unique_ptr<Object> _root;
};

/// A load or unload under way.
struct SceneOperation {
    Event<> Completed;   ///< Also after a failure.
    float progress = 0;  ///< Stays at 0.9 while activation is not allowed.
    bool allowActivation = true;
    bool isDone = false;
    bool failed = false;
};

/// The loaded scenes. Loads and unloads finish on a later frame, in the order of asking.
class Scenes {
public:
    explicit Scenes(Content& content) : _content(content) {}

    /// Whether scenes/<name>.yaml or levels/<name>.yaml is there.
    bool Exists(std::string_view name) const;
    /// Adds the scene to those loaded. Missing or bad content is one logged error, and LoadFailed.
    std::shared_ptr<SceneOperation> Load(std::string name);
    /// The same, but every other scene goes first.
    std::shared_ptr<SceneOperation> LoadAlone(std::string name);
    /// Fails, silently, when no such scene is loaded by then.
    std::shared_ptr<SceneOperation> Unload(std::string name);
    /// Loads at once; throws a ContentError. For tools and tests.
    Scene& LoadNow(std::string_view name);

    Scene* Find(std::string_view name) const;
    std::vector<Scene*> All() const;
    /// Holds the objects that were made without a parent.
    Scene& Permanent() { return _permanent; }

    /// The first T in the loaded scenes.
    template <class T>
    T* FindFirst(bool includeInactive = false) const {
        for (const Scene* scene : All()) {
            if (T* found = scene->Root().GetComponentInChildren<T>(includeInactive)) return found;
        }
        return _permanent.Root().GetComponentInChildren<T>(includeInactive);
    }

    Event<Scene&> Loaded;  ///< After the scene's creation hooks and before its start hooks.
    Event<const std::string&> LoadFailed;
    Event<const std::string&> Unloaded;

private:
    friend class World;

    enum class Action { Load, LoadAlone, Unload };
    struct Request {
        Action action;
        std::string name;
        std::shared_ptr<SceneOperation> operation;
    };

    std::shared_ptr<SceneOperation> Ask(Action action, std::string name);
    void FinishRequests(std::size_t count);
    bool Perform(const Request& request);
    void Remove(Scene& scene);

    Content& _content;
    Scene _permanent{""};
    std::vector<std::unique_ptr<Scene>> _loaded;
    std::deque<Request> _requests;
};

}  // namespace keyhole::engine
