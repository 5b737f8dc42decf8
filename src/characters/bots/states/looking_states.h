#pragma once

#include "characters/bots/states/enemy_state.h"

namespace keyhole::characters {

/// A fleeing victim stops to glance back, and flees on if the hunter is near.
class LookBackCheckHunterState : public EnemyState {
public:
    void OnStateEnter() override;
    void OnStateExit() override { _glances.Kill(); }

private:
    Tween _glances;
};

/// A victim stops and looks around, and flees if that shows it the hunter.
class LookAroundState : public EnemyState {
public:
    void OnStateEnter() override;
    void OnStateExit() override;

protected:
    virtual void OnHunterSeen();
    /// Whether it keeps watch during the small turn that it makes when boxed in.
    virtual bool WatchesWhenBoxedIn() const { return true; }

private:
    void Rotate();
    bool Watch();

    Tween _rotationTween;
    RoutineHandle _rotation;
};

/// The tutorial's victims are not afraid.
class TutorialLookAroundState : public LookAroundState {
    void OnHunterSeen() override;
    bool WatchesWhenBoxedIn() const override { return false; }
};

}  // namespace keyhole::characters
