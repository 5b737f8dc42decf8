#pragma once

#include "engine/engine.h"
#include "engine/services/installer.h"

namespace keyhole::flow {

struct KeysGiveAwaySettings;

/// When and how a level's key is given.
class GameSettingsInstaller : public engine::Installer {
public:
    void Fields(engine::FieldVisitor& field) override;
    void InstallBindings(engine::Container& container) override;

private:
    Asset<KeysGiveAwaySettings> keysGiveAway;
};

}  // namespace keyhole::flow
