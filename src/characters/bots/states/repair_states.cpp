#include "characters/bots/states/repair_states.h"

#include "characters/bots/conditions/conditions.h"
#include "characters/bots/enemy_parts.h"
#include "characters/bots/states/turning.h"
#include "mechanics/repair/repair_item.h"

namespace keyhole::characters {

namespace {

/// It stands askew, so that its working arm points at the task.
constexpr float kWorkingYaw = 18;
constexpr float kTurnSeconds = 0.5f;
constexpr float kWorkSeconds = 2;
constexpr float kChanceToLookAround = 0.3f;

}  // namespace

void MoveToRepairVictimState::AddConditions() {
    ChangeStateConditions.Add<TryRunAwayFromHunter>(*Controller);
}

void MoveToRepairVictimState::OnStateEnter() {
    EnemyState::OnStateEnter();
    ReserveTask(true);
    ResetAllConditions();
    Controller->Animator->StartRunWithRandomOffset();
    // The task may have gone with its scene since it was chosen; then the bot stops, and the repair gives up.
    if (const Ref task = Controller->targetRepairItem) {
        Controller->Movement->SetTargetPosition(task->BotPosition());
    } else {
        Controller->Movement->StopMove();
    }
}

void MoveToRepairVictimState::OnStateUpdate() {
    if (Controller->Movement->IsArrived()) Controller->StateMachine->StartRepair();
    TryChangeState();
}

void MoveToRepairVictimState::OnStateExit() {
    EnemyState::OnStateExit();
    ReserveTask(false);
}

void RepairVictimState::OnStateEnter() {
    EnemyState::OnStateEnter();
    if (!Controller->targetRepairItem) return Controller->StateMachine->StartWandering();
    ReserveTask(true);
    // Or the agent would turn it back to its path whenever someone jostles it.
    Controller->Movement->StopMove();
    Controller->Animator->Repair();
    Controller->Animator->StopMove();

    engine::Transform& place = Controller->GetTransform();
    const Quat heading =
        turning::Toward(place, Controller->targetRepairItem->Position()) * engine::Euler(0, kWorkingYaw, 0);
    _sequence = tween::Sequence(this)
                    .Append(tween::Rotate(place, heading, kTurnSeconds))
                    .AppendInterval(kWorkSeconds)
                    .OnComplete([bot = Controller] {
                        bot->RepairedItems.push_back(bot->targetRepairItem);
                        if (Random::Value() < kChanceToLookAround) {
                            bot->StateMachine->LookAround();
                        } else {
                            bot->StateMachine->StartWandering();
                        }
                    });
}

void RepairVictimState::OnStateExit() {
    ReserveTask(false);
    _sequence.Kill();
}

}  // namespace keyhole::characters
