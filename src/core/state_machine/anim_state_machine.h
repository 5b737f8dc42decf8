#pragma once

#include <typeindex>

#include "core/state_machine/anim_state_machine_state.h"
#include "engine/animation/animator.h"

namespace keyhole::core {

/// A character's state machine. The animator on its object holds the graph; code moves it with triggers and bools.
class AnimStateMachine : public engine::Component {
public:
    /// Registers the graph's state objects.
    virtual void Initialize();
    /// Starts another graph, or the same one, from its first state. The old state objects are gone.
    void SetController(Asset<engine::AnimatorGraph> controller);

    /// With `resetAll` the last trigger of a frame wins, save over those that the graph calls urgent.
    void SetTrigger(engine::NameHash trigger, bool resetAll = true);
    void SetBool(engine::NameHash name, bool value);
    void Reset();
    void FixedTick();

    /// The state object of exactly this type, or none.
    template <class T>
    T* GetState() const {
        const auto found = _states.find(typeid(T));
        return found == _states.end() ? nullptr : static_cast<T*>(found->second);
    }

    Ref<AnimStateMachineState> currentAnimState;  ///< The one entered last.

protected:
    void OnDisabled() override;

private:
    engine::Animator& GetAnimator();

    Ref<engine::Animator> _stateMachine;
    std::unordered_map<std::type_index, AnimStateMachineState*> _states;
};

}  // namespace keyhole::core
