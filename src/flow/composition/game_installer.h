/*
 * Declares the installer of the game-wide services. Only those that are objects set in content
 * have a member here; the plain services appear in the .cpp file alone. The classes are just
 * named, so their headers are included where the bindings are made.
 */
#pragma once

#include "engine/engine.h"
#include "engine/services/installer.h"

namespace keyhole::characters {
class PostProcessingController;
}

namespace keyhole::core {
class AudioController;
class InputHandler;
}  // namespace keyhole::core

namespace keyhole::mechanics {
class PowerUpsHolder;
}

namespace keyhole::flow {

class GameStatesManager;
class CamerasHolder;
class CamerasSwitcher;
class StartGameTransition;
class LoadingScreen;
class TutorialController;

/// The game-wide services. Their start-up steps need the panels, so UiInstaller comes first.
class GameInstaller : public engine::Installer {
public:
    // Adding an object from content takes three steps: a member below, a line in Fields() and a
    // line in InstallBindings().
    void Fields(engine::FieldVisitor& field) override;
    void InstallBindings(engine::Container& container) override;

private:
    Ref<GameStatesManager> gameStatesManager;
    Ref<CamerasHolder> camerasHolder;
    // Finds its views in camerasHolder through injection, so the two are bound together.
    Ref<CamerasSwitcher> camerasSwitcher;
    Ref<StartGameTransition> startGameTransition;
    Ref<LoadingScreen> loadingScreen;
    Ref<characters::PostProcessingController> postProcessingController;
    Ref<TutorialController> tutorialController;
    Ref<mechanics::PowerUpsHolder> powerUpsHolder;
    Ref<core::InputHandler> inputHandler;
    Ref<core::AudioController> audioController;
};

}  // namespace keyhole::flow
