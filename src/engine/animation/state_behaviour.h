#pragma once

#include "engine/content/type_registry.h"
#include "engine/scene/ref.h"

namespace keyhole::engine {

/// Code that a state of a graph carries. Every animator makes its own, and calls the hooks in the animation phase.
class StateBehaviour : public Reflected, public Referable {
public:
    virtual void OnStateEnter() {}
    /// Every frame in the state, the frame of entry too.
    virtual void OnStateUpdate() {}
    virtual void OnStateExit() {}
};

inline std::unique_ptr<StateBehaviour> MakeStateBehaviour(const Node& description, Content& content) {
    Reader reader{&content};
    std::unique_ptr<StateBehaviour> behaviour;
    ReadValue(description, reader, behaviour);
    return behaviour;
}

}  // namespace keyhole::engine
