#pragma once

#include "core/constants/hashes.h"
#include "core/state_machine/anim_state_machine.h"

namespace keyhole::characters {

class Unit;

/// A bot's triggers. Beside them it keeps two bools of the graph, `IsReleased` and `IsFrozen`, so that being held and
/// being frozen may begin and end in any order.
class EnemyStateMachine : public core::AnimStateMachine {
public:
    /// Both release the bot: `Run` is the hunter's way to start.
    void Activate();
    void Run();
    /// Holds the bot until it is released again.
    void Idle();
    void Freeze();
    void Unfreeze();
    void Die() { SetTrigger(core::AnimatorHash::Die); }
    void SetAlive(bool value) { SetBool(core::AnimatorHash::IsAlive, value); }

    void Pursuit(Unit& target);
    void LookAround(Unit& target);
    /// The hunter's own way back to its starting point, which releases nothing.
    void GiveUp() { SetTrigger(core::AnimatorHash::Run); }
    void TakeDamage() { SetTrigger(core::AnimatorHash::TakeDamage); }
    void RunToPlayer() { SetTrigger(core::AnimatorHash::RunToPlayer); }
    void Victory() { SetTrigger(core::AnimatorHash::Victory); }

    void LookAround() { SetTrigger(core::AnimatorHash::LookAround); }
    void RunAwayFromHunter() { SetTrigger(core::AnimatorHash::RunAwayFromHunter); }
    void StartWandering() { SetTrigger(core::AnimatorHash::StartWandering); }
    void RunToHunter() { SetTrigger(core::AnimatorHash::RunToHunter); }
    void LookBackCheckHunter() { SetTrigger(core::AnimatorHash::LookBackAtHunter); }
    void MoveToRepair() { SetTrigger(core::AnimatorHash::MoveToRepair); }
    void StartRepair() { SetTrigger(core::AnimatorHash::StartRepair); }
};

}  // namespace keyhole::characters
