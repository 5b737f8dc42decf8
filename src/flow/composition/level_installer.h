/*
 * Declares an installer with three references, which Fields takes by name and InstallBindings can
 * then bind. Their classes are only forward-declared here, so code that uses them needs their
 * headers.
 */
#pragma once

#include "engine/engine.h"
#include "engine/services/installer.h"

namespace keyhole::ui {
class LocationsProgressLoader;
}

namespace keyhole::flow {

class LevelsManager;
class GameResultTracker;

/// Loading levels and judging rounds.
class LevelInstaller : public engine::Installer {
public:
    void Fields(engine::FieldVisitor& field) override;
    void InstallBindings(engine::Container& container) override;

private:
    Ref<LevelsManager> levelsManager;
    Ref<ui::LocationsProgressLoader> locationsProgressLoader;
    Ref<GameResultTracker> gameResultTracker;
};

}  // namespace keyhole::flow
