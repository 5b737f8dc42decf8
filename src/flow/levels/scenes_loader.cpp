/*
 * Starts loading and unloading scenes by name and passes the outcome to the caller's callback.
 */
#include "flow/levels/scenes_loader.h"

namespace keyhole::flow {

namespace {

engine::Scenes& Scenes() {
    return engine::GetWorld().GetScenes();
}

}  // namespace

void ScenesLoader::LoadScene(const std::string& name, Callback loadedCallback, Callback failedCallback) {
    // Remembered before the load is done, so that UnloadCurrentScene can also call off a load
    // under way. A failed load clears it again.
    _loadedSceneName = name;
    engine::SceneOperation* load = Scenes().Load(name).get();
    _pendingLoad = load->Completed.Subscribe([=, this] {
        if (load->failed) _loadedSceneName.clear();
        if (const Callback& callback = load->failed ? failedCallback : loadedCallback) callback();
    });
}

void ScenesLoader::UnloadScene(const std::string& name, Callback unloadedCallback) {
    const auto unload = Scenes().Unload(name);
    _pendingUnload = unloadedCallback ? unload->Completed.Subscribe(std::move(unloadedCallback)) : Subscription();
    _pendingLoad.Dispose();
    // Has to come last: UnloadCurrentScene passes this very string as the name, and clearing it
    // earlier would empty the name before it is used.
    _loadedSceneName.clear();
}

void ScenesLoader::UnloadCurrentScene(Callback unloadedCallback) {
    if (!_loadedSceneName.empty()) UnloadScene(_loadedSceneName, std::move(unloadedCallback));
}

void ScenesLoader::UnloadRedundantScenes() {
    for (const engine::Scene* scene : Scenes().All()) {
        if (scene->GetName() != InitialSceneName) Scenes().Unload(scene->GetName());
    }
}

}  // namespace keyhole::flow
