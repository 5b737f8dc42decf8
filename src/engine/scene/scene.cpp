/*
 * Loads and unloads scenes by name. Load, LoadAlone and Unload only queue a request and return its
 * operation; FinishRequests later carries requests out in the order asked, through Perform.
 * Callers share the operation, which outlives its request and reports progress, failure and
 * completion. LoadNow skips the queue and lets errors reach its caller.
 */
#include "engine/scene/scene.h"

#include "engine/content/content.h"
#include "engine/platform/log.h"
#include "engine/scene/assembler.h"
#include "engine/scene/scene_file.h"

namespace keyhole::engine {

namespace {

// The progress shown while a request waits for allowActivation.
constexpr float kReadyToActivate = 0.9f;

struct SceneFile {
    void Fields(FieldVisitor& field) { field.Required("objects", objects); }

    std::vector<const Node*> objects;
};

/// Empty when there is no such scene.
std::string DocumentName(const Content& content, std::string_view scene) {
    // In this order, a name found in both folders means the one in scenes/.
    for (const std::string folder : {"scenes/", "levels/"}) {
        if (content.HasFile(folder + std::string(scene) + ".yaml")) return folder + std::string(scene);
    }
    return {};
}

}  // namespace

const std::vector<const Node*>& SceneObjects(Content& content, std::string_view scene) {
    const std::string document = DocumentName(content, scene);
    if (document.empty()) throw ContentError("there is no scene \"" + std::string(scene) + '"');
    return content.Load<SceneFile>(document).objects;
}

Scene::Scene(std::string name, bool inert) : _root(new Object(std::move(name))) {
    _root->_scene = this;
    // Set directly, as there is nothing below to tell yet. Under an inert root no object can
    // become active.
    _root->_activeSelf = _root->_active = !inert;
}

void Scene::Close() {
    // The whole scene is deactivated before the first destroy hook runs.
    _root->SetActive(false);
    _root->RunDestroyHooks();
}

bool Scenes::Exists(std::string_view name) const {
    return !DocumentName(_content, name).empty();
}

std::shared_ptr<SceneOperation> Scenes::Load(std::string name) {
    return Ask(Action::Load, std::move(name));
}
std::shared_ptr<SceneOperation> Scenes::LoadAlone(std::string name) {
    return Ask(Action::LoadAlone, std::move(name));
}
std::shared_ptr<SceneOperation> Scenes::Unload(std::string name) {
    return Ask(Action::Unload, std::move(name));
}

Scene& Scenes::LoadNow(std::string_view name) {
    auto made = std::make_unique<Scene>(std::string(name));
    Scene& scene = *made;
    Assembler assembler(_content);
    // All objects are built before Link, since a reference may name an object that comes later. If
    // either throws, `made` frees the partial scene and _loaded stays as it was.
    for (const Node* object : SceneObjects(_content, name)) assembler.Build(*object, scene.Root());
    assembler.Link();
    // Listed before Finish, so that code run from there can already find the scene by name.
    _loaded.push_back(std::move(made));
    assembler.Finish();
    Guarded("A loaded scene's listener", [&] { Loaded.Raise(scene); });
    return scene;
}

Scene* Scenes::Find(std::string_view name) const {
    // Names may repeat, as LoadNow does not check; the scene loaded first is found, and so is the
    // one that Unload removes.
    const auto found = std::ranges::find(_loaded, name, &Scene::GetName);
    return found == _loaded.end() ? nullptr : found->get();
}

std::vector<Scene*> Scenes::All() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : _loaded) scenes.push_back(scene.get());
    return scenes;
}

std::shared_ptr<SceneOperation> Scenes::Ask(Action action, std::string name) {
    return _requests.emplace_back(Request{action, std::move(name), std::make_shared<SceneOperation>()}).operation;
}

void Scenes::FinishRequests(std::size_t count) {
    // The count must not exceed the queue's length. Requests added meanwhile are not counted.
    for (; count > 0; --count) {
        SceneOperation& operation = *_requests.front().operation;
        operation.progress = kReadyToActivate;
        // A held request stays at the front and holds back all behind it, which keeps their order.
        if (!operation.allowActivation) return;

        // The move takes over the shared operation, so the reference above stays valid after the
        // pop.
        const Request request = std::move(_requests.front());
        _requests.pop_front();
        operation.failed = !Perform(request);
        operation.progress = 1;
        operation.isDone = true;
        Guarded("A scene operation's listener", [&] { operation.Completed.Raise(); });
    }
}

bool Scenes::Perform(const Request& request) {
    if (request.action == Action::Unload) {
        Scene* scene = Find(request.name);
        if (scene) Remove(*scene);
        // Unloading a scene that is not loaded marks the operation as failed but does not raise
        // LoadFailed.
        return scene != nullptr;
    }
    try {
        // Checked first, so a misspelt name leaves the current scenes standing; LoadNow then
        // throws for it.
        if (request.action == Action::LoadAlone && Exists(request.name)) {
            while (!_loaded.empty()) Remove(*_loaded.back());
        }
        LoadNow(request.name);
        return true;
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        Guarded("A failed load's listener", [&] { LoadFailed.Raise(request.name); });
        return false;
    }
}

void Scenes::Remove(Scene& scene) {
    // Copied, because the scene is freed before its listeners are told.
    const std::string name = scene.GetName();
    scene.Close();
    std::erase_if(_loaded, [&scene](const auto& loaded) { return loaded.get() == &scene; });
    Guarded("An unloaded scene's listener", [&] { Unloaded.Raise(name); });
}

}  // namespace keyhole::engine
