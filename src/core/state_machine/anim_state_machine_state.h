#pragma once

#include "core/state_machine/collider_handlers.h"
#include "engine/animation/state_behaviour.h"
#include "engine/engine.h"

namespace keyhole::core {

class AnimStateMachine;

/// What a character does in one state of its graph. Register each kind as a type; a graph names it under `behaviours`.
class AnimStateMachineState : public engine::StateBehaviour {
public:
    void Fields(engine::FieldVisitor& field) override;

    /// Becomes the machine's current state, then subscribes.
    void OnStateEnter() override;
    void OnStateExit() override { UnSubscribe(); }

    virtual void Initialize(AnimStateMachine& machine);
    virtual void FixedTick() {}
    /// The machine was disabled while this was its current state.
    virtual void Clear() {}
    virtual void Subscribe() {}
    virtual void UnSubscribe() {}

    /// Each offers the event to its handlers in order, until one takes it.
    virtual void CollisionEnterHandler(const engine::Contact& collision);
    virtual void TriggerEnterHandler(engine::Collider& collider);
    virtual void TriggerExitHandler(engine::Collider& collider);

    AnimStateMachine& Machine() const { return *_machine; }

    std::vector<std::unique_ptr<ATriggerHandler>> TriggerHandlers;
    std::vector<std::unique_ptr<ACollisionHandler>> CollisionHandlers;

private:
    Ref<AnimStateMachine> _machine;
};

}  // namespace keyhole::core
