/*
 * Ties a state object to its machine and passes collider events to its handlers. Initialize must
 * run before the state is entered, because entering dereferences the machine.
 */
#include "core/state_machine/anim_state_machine_state.h"

#include "core/state_machine/anim_state_machine.h"

namespace keyhole::core {

namespace {

// The step is a pointer to a member function, so one loop serves both kinds of handler, on enter
// and on exit. When no handler returns true, the event is simply dropped.
template <class Handler, class Step, class Subject>
void Offer(const std::vector<std::unique_ptr<Handler>>& handlers, Step step, Subject& subject) {
    for (const auto& handler : handlers) {
        if ((*handler.*step)(subject)) return;
    }
}

}  // namespace

void AnimStateMachineState::Fields(engine::FieldVisitor& field) {
    field("TriggerHandlers", TriggerHandlers);
    field("CollisionHandlers", CollisionHandlers);
}

void AnimStateMachineState::OnStateEnter() {
    // Set before Subscribe, so that an override of it already finds this state as the machine's
    // current one.
    _machine->currentAnimState = this;
    Subscribe();
}

void AnimStateMachineState::Initialize(AnimStateMachine& machine) {
    _machine = &machine;
}

void AnimStateMachineState::CollisionEnterHandler(const engine::Contact& collision) {
    Offer(CollisionHandlers, &ACollisionHandler::EnterHandler, collision);
}

void AnimStateMachineState::TriggerEnterHandler(engine::Collider& collider) {
    Offer(TriggerHandlers, &ATriggerHandler::EnterHandler, collider);
}

void AnimStateMachineState::TriggerExitHandler(engine::Collider& collider) {
    Offer(TriggerHandlers, &ATriggerHandler::ExitHandler, collider);
}

}  // namespace keyhole::core
