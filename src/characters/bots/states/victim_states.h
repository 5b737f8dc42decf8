#pragma once

#include "characters/bots/states/enemy_state.h"

namespace keyhole::characters {

/// A victim runs about until it sees the hunter or a task, or tires of it.
class WanderingVictimEnemyState : public RoamingEnemyState {
public:
    void Initialize(core::AnimStateMachine& machine) override;
    void OnStateEnter() override;
    void OnStateUpdate() override;
    /// A bot that is frozen or caught just as it chooses a task does not keep the others from it.
    void OnStateExit() override { ReserveTask(false); }
    void TryChangeMoveDirection();
    void ResetTimeToRunToHunter();

    bool CanLookAround = false;
    float TimeToRunToHunter = 0;  ///< It runs on over all the wandering.

private:
    void AddConditions() override;
};

enum class ClosestSide { Forward, Left, Right };

/// A victim flees; cornered, it makes a dash past the hunter.
class RunFromHunterEnemyState : public RoamingEnemyState {
public:
    void OnStateEnter() override;
    void OnStateUpdate() override;
    void TryChangeDirection();
    /// A choice for the sensor's fan that favours one side of the bot, which is drawn anew for each flight.
    Vec3 SelectClosestToForward(const std::vector<Vec3>& directions, Vec3 forward) const;
    Vec3 ClosestSide() const;

private:
    void AddConditions() override;

    characters::ClosestSide _currentClosestSide = characters::ClosestSide::Forward;
};

/// A victim heads for the hunter, until it sees it.
class RunToHunterEnemyState : public EnemyState {
public:
    void OnStateEnter() override;
    void OnStateUpdate() override;
    void TryMoveToHunter();

private:
    void AddConditions() override;

    float _timeToChangeDirection = 0;
};

/// A victim waits for the hunter to come near, and goes to it when it does not.
class WaitForHunterEnemyState : public EnemyState {
public:
    void OnStateEnter() override;
    void OnStateUpdate() override;
    bool TryRunAwayFromHunter(const Enemy& bot);
    bool TryRunToHunter(const Enemy& bot);

private:
    float _timeToChangeState = 0;
};

}  // namespace keyhole::characters
