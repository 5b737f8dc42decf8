#pragma once

#include "engine/engine.h"

namespace keyhole::flow {
class GameStatesManager;
}

namespace keyhole::meta {

class AnalyticsService;
class LevelProgressionHolder;

/// Reports, at the next start, a level that was left by closing the game.
class ExitGameAnalyticsHandler : public engine::Component {
public:
    void Inject(engine::Injector& inject) override {
        inject(_gameStatesManager, _analyticsService, _levelProgressionHolder);
    }

private:
    void OnStart() override;
    void HandlePause(bool isPaused);

    flow::GameStatesManager* _gameStatesManager = nullptr;
    AnalyticsService* _analyticsService = nullptr;
    LevelProgressionHolder* _levelProgressionHolder = nullptr;
};

}  // namespace keyhole::meta
