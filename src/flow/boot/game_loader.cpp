#include "flow/boot/game_loader.h"

#include "engine/render/graphics.h"

namespace keyhole::flow {

void GameLoader::Fields(engine::FieldVisitor& field) {
    field("minLoadingTime", _minLoadingTime);
    field("loadingScene", _loadingScene);
    field("initialScene", _initialScene);
}

void GameLoader::UnloadCurrentScene() const {
    engine::GetWorld().GetScenes().Unload(_loadingScene);
}

Routine GameLoader::Load() {
    // Real time: whatever stops game time beneath the boot screen must not keep it up for ever.
    const float startLoadingTime = Time::RealNow();
    // The boot screen is drawn once before the load holds the frame.
    co_await NextFrame();
    const auto loading = engine::GetWorld().GetScenes().Load(_initialScene);
    while (!loading->isDone || Time::RealNow() - startLoadingTime < _minLoadingTime) co_await NextFrame();
    // Without its main scene the game has nothing to show; the log says why.
    loading->failed ? engine::GetWorld().RequestQuit() : UnloadCurrentScene();
}

void ShaderVariantPreloader::WarmupShaderVariantCollection() {
    engine::GetGraphics().WarmUpShaders();
}

}  // namespace keyhole::flow
