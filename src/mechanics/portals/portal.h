#pragma once

#include "engine/animation/spline.h"
#include "engine/engine.h"

namespace keyhole::core {
struct GameplayEvents;
}

namespace keyhole::characters {
class Player;
}

namespace keyhole::mechanics {

/// One side of a portal: the way in, or the way out.
struct TransitionPortalData {
    void Fields(engine::FieldVisitor& field);

    Ref<engine::Transform> transitionMovePoint;
    Ref<engine::Spline> spline;
    Ref<engine::Object> tube;
};

/// One end of a pair. It sends off a player who comes close and faces its entrance.
class Portal : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Inject(engine::Injector& inject) override { inject(_gameplayEvents); }

    engine::Transform& EnterPoint() const { return *enterData.transitionMovePoint; }
    engine::Transform& ExitPoint() const { return *exitData.transitionMovePoint; }
    engine::Spline& ExitSpline() const { return *exitData.spline; }

    bool IsActive() const { return _isActive; }
    void Activate() { _isActive = true; }
    void Deactivate() { _isActive = false; }
    void SwitchTubesToEnter() { ShowTubes(true); }
    void SwitchTubesToExit() { ShowTubes(false); }
    bool IsPlayerLookingInPortal() const;
    void Teleport();
    /// On the floor below the exit point, facing as it does.
    void PlaceAtExit(engine::Transform& traveller) const;

    TransitionPortalData enterData;
    TransitionPortalData exitData;
    float activationDistance = 1;  ///< On the ground.
    Ref<engine::Transform> activationPoint;
    Ref<Portal> exitPortal;
    Ref<characters::Player> inTriggerPlayer;

private:
    void OnCreated() override { SwitchTubesToEnter(); }
    void OnTriggerEntered(engine::Collider& other) override;
    void OnTriggerExited(engine::Collider& other) override;
    void OnFrame() override;
    void ShowTubes(bool entering);

    core::GameplayEvents* _gameplayEvents = nullptr;
    bool _isActive = true;
};

}  // namespace keyhole::mechanics
