#pragma once

#include "engine/engine.h"

namespace keyhole::engine {
class VirtualCamera;
}

namespace keyhole::core {
struct GameplayEvents;
}

namespace keyhole::characters {
class Player;
}

namespace keyhole::mechanics {

class Portal;
class PortalCamera;

/// Flies the view from a portal to its pair, and puts the player out there.
class PortalsTransition {
public:
    void Inject(engine::Injector& inject);
    void Initialize();
    void Dispose();

    void StartTransition(Portal& portal);
    bool IsFlying() const { return _isFlying; }
    /// Ends a flight at once, with the player at the exit. Whoever ends a round calls this before touching the player.
    void Arrive();

private:
    void StartFollowSpline();
    void FinishTransition();
    void Then(Tween step, void (PortalsTransition::*next)());

    core::GameplayEvents* _events = nullptr;
    characters::Player* _player = nullptr;
    PortalCamera* _portalCamera = nullptr;
    engine::VirtualCamera* _playerCamera = nullptr;
    Ref<Portal> _currentPortal;
    Subscription _disposable;
    Tween _step;
    bool _isFlying = false;
};

}  // namespace keyhole::mechanics
