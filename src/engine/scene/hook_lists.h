#pragma once

#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/system.h"

namespace keyhole::engine {

/// The running components that each recurring hook reaches, in the order in which they started.
class HookLists : public System {
public:
    enum Hook { FixedStep, Frame, LateFrame };

    void Add(Component& component);
    void Remove(Component& component);
    /// Runs the start hooks that are due, also of what those hooks activate.
    void RunStarts();
    void RunHook(Hook hook);

private:
    void List(Component& component);

    std::vector<Ref<Component>> _starting;
    std::array<std::vector<Component*>, 3> _lists;
};

/// The name of its class.
const std::string& ClassNameOf(const Reflected& object);

/// Hands a component its services.
void InjectComponent(Component& component);

/// Runs a hook; what it throws is logged under the component's name.
template <class Call>
void RunGuarded(Component& component, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error("{} on {}: {}", ClassNameOf(component), component.GetObject().Path(), error.what());
    }
}

}  // namespace keyhole::engine
