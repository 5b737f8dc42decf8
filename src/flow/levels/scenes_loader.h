#pragma once

#include "engine/engine.h"

namespace keyhole::flow {

/// Loads the level, tutorial and shop scenes beside the main one, and remembers the last. One loaded and one unloaded
/// callback can be pending; a new request replaces the one of its kind.
class ScenesLoader : public engine::Referable {
public:
    using Callback = std::function<void()>;
    static constexpr std::string_view InitialSceneName = "Main";

    /// A scene that is missing or broken is a logged error, and runs `failedCallback` instead.
    void LoadScene(const std::string& name, Callback loadedCallback, Callback failedCallback = {});
    void UnloadScene(const std::string& name, Callback unloadedCallback = {});
    /// With no scene remembered it does nothing, and the callback never runs. A load under way is called off.
    void UnloadCurrentScene(Callback unloadedCallback = {});
    void UnloadRedundantScenes();

    const std::string& LoadedSceneName() const { return _loadedSceneName; }

private:
    std::string _loadedSceneName;
    Subscription _pendingLoad;
    Subscription _pendingUnload;
};

}  // namespace keyhole::flow
