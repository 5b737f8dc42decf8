#pragma once

#include "engine/engine.h"

namespace keyhole::flow {

/// Loads the main scene behind the boot screen, and takes that away when both the load and its least time are over.
class GameLoader : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void UnloadCurrentScene() const;

private:
    void OnCreated() override { StartRoutine(Load()); }
    Routine Load();

    float _minLoadingTime = 2;
    std::string _loadingScene = "LoadGame";
    std::string _initialScene = "Main";
};

/// Has every shader compiled while the boot screen is up.
class ShaderVariantPreloader : public engine::Component {
public:
    static void WarmupShaderVariantCollection();

private:
    void OnCreated() override { WarmupShaderVariantCollection(); }
};

}  // namespace keyhole::flow
