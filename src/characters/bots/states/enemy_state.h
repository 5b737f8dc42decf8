#pragma once

#include "characters/bots/conditions/change_state_condition.h"
#include "core/state_machine/anim_state_machine_state.h"

namespace keyhole::characters {

/// The base of what a bot does in a state of its graph.
class EnemyState : public core::AnimStateMachineState {
public:
    void Initialize(core::AnimStateMachine& machine) override;

protected:
    /// Adds to ChangeStateConditions, once the bot is known.
    virtual void AddConditions() {}
    bool TryChangeState() { return ChangeStateConditions.TryChangeState(); }
    void ResetAllConditions() { ChangeStateConditions.ResetAll(); }
    /// Of the task that the bot has chosen, if any.
    void ReserveTask(bool reserved) const;

    Ref<Enemy> Controller;
    ConditionList ChangeStateConditions;
};

/// A state in which the bot runs or walks wherever its sensor finds room.
class RoamingEnemyState : public EnemyState {
protected:
    /// True when the bot has kept its direction for long enough, or has arrived; the time then begins anew.
    bool IsTimeToChangeDirection();
    void ForgetDirection() { _changeDirectionTime = 0; }
    /// Where the fan leads along `forward`, or, when that is blocked, the other way.
    Vec3 FindWay(Vec3 forward) const;

private:
    float _changeDirectionTime = 0;
};

}  // namespace keyhole::characters
