#pragma once

#include "engine/engine.h"

namespace keyhole::core {
struct GameplayEvents;
}

namespace keyhole::flow {

/// Announces that the player has reached the hidden room.
class FinishTrigger : public engine::Component {
public:
    void Inject(engine::Injector& inject) override { inject(_gameplayEvents); }

private:
    void OnTriggerEntered(engine::Collider& other) override;

    core::GameplayEvents* _gameplayEvents = nullptr;
};

}  // namespace keyhole::flow
