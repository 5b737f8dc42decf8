#pragma once

#include "engine/engine.h"
#include "engine/services/installer.h"

namespace keyhole::characters {
class Player;
class PlayerPresentation;
class PlayersConfigurator;
}  // namespace keyhole::characters

namespace keyhole::core {
class GameInputs;
}

namespace keyhole::engine {
class Camera;
class VirtualCamera;
}  // namespace keyhole::engine

namespace keyhole::mechanics {
class PortalCamera;
}

namespace keyhole::ui {
class CountdownTimer;
}

namespace keyhole::flow {

/// The objects of a round. It comes before LevelInstaller: the keys must hear of a task before the tracker counts it.
class GameplayInstaller : public engine::Installer {
public:
    void Fields(engine::FieldVisitor& field) override;
    void InstallBindings(engine::Container& container) override;

private:
    Ref<characters::Player> player;
    Ref<characters::PlayerPresentation> playerPresentation;
    Ref<characters::PlayersConfigurator> playersConfigurator;
    Ref<ui::CountdownTimer> gameplayTimer;
    Ref<ui::CountdownTimer> startGameplayTimer;
    Ref<core::GameInputs> gameInputs;
    Ref<engine::Camera> camera;
    Ref<engine::VirtualCamera> playerCamera;
    Ref<mechanics::PortalCamera> portalCamera;
};

}  // namespace keyhole::flow
