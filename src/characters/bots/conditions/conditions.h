#pragma once

#include "characters/bots/conditions/change_state_condition.h"

namespace keyhole::characters {

class Unit;
class WanderingVictimEnemyState;

/// The hunter bot's search for someone to chase; none when it sees nobody.
Unit* FindPursuitTarget(const Enemy& hunter);

/// The hunter looks for a victim now and then.
class TryPursuit : public ChangeStateCondition {
public:
    using ChangeStateCondition::ChangeStateCondition;
    bool TryChangeState() override;
    void Reset() override;
    /// Counts down to fleeing. Always true.
    bool TryChangeStateDelayed();
    void ResetTimeToFindHunter();
    void ResetTimeToChangeState();

private:
    float _timeToFindTarget = 0;
    float _timeToChangeState = 0;
};

/// A victim looks for the hunter now and then, and flees a moment after seeing it.
class TryRunAwayFromHunter : public ChangeStateCondition {
public:
    using ChangeStateCondition::ChangeStateCondition;
    bool TryChangeState() override;
    void Reset() override;
    /// Counts down to fleeing. Always true.
    bool TryChangeStateDelayed();
    void ResetTimeToFindHunter();
    void ResetTimeToChangeState();

private:
    float _timeToFindHunter = 0;
    float _timeToChangeState = 0;
    bool _hunterFound = false;
};

/// A victim picks a task nearby to visit, but none that is waiting for the player.
class TryMoveToRepair : public ChangeStateCondition {
public:
    using ChangeStateCondition::ChangeStateCondition;
    bool TryChangeState() override;
    void Reset() override;

private:
    float _time = 0;
};

/// A wandering victim stops after a while, or when it is boxed in.
class TryLookAround : public ChangeStateCondition {
public:
    TryLookAround(Enemy& controller, const WanderingVictimEnemyState& state)
        : ChangeStateCondition(controller), _wanderingState(state) {}
    bool TryChangeState() override;
    void Reset() override;

private:
    const WanderingVictimEnemyState& _wanderingState;
    float _time = 0;
};

/// A victim that has been left alone for long goes to see where the hunter is.
class TryRunToHunter : public ChangeStateCondition {
public:
    TryRunToHunter(Enemy& controller, WanderingVictimEnemyState& state)
        : ChangeStateCondition(controller), _wanderingState(state) {}
    bool TryChangeState() override;

private:
    WanderingVictimEnemyState& _wanderingState;
};

/// A fleeing victim looks back after a while.
class TryLookBackCheckHunter : public ChangeStateCondition {
public:
    using ChangeStateCondition::ChangeStateCondition;
    bool TryChangeState() override;
    void Reset() override;

private:
    float _time = 0;
};

/// A fleeing victim calms down once the hunter is far away.
class TryStartWanderingCheckHunter : public ChangeStateCondition {
public:
    using ChangeStateCondition::ChangeStateCondition;
    bool TryChangeState() override;
    void Reset() override;

private:
    float _time = 0;
};

}  // namespace keyhole::characters
