/*
 * Queues components until their start hook has run, then calls their recurring hooks in starting
 * order. RunStarts puts a component into the list of each hook it has, and RunHook walks one list.
 * Each component remembers its slots, so Remove can blank an entry even in mid-walk without
 * shifting the others.
 */
#include "engine/scene/hook_lists.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeindex>

#include "engine/scene/world.h"

namespace keyhole::engine {

void HookLists::Add(Component& component) {
    if (component._started) {
        List(component);
    } else {
        _starting.emplace_back(&component);
    }
}

void HookLists::Remove(Component& component) {
    for (const Hook hook : {FixedStep, Frame, LateFrame}) {
        const int slot = std::exchange(component._hookSlots[hook], -1);
        if (slot >= 0) _lists[hook][slot] = nullptr;
    }
}

void HookLists::RunStarts() {
    // By index, as a start hook may append to _starting. A component stopped and added again can
    // wait here twice; _started skips the second entry.
    for (std::size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i];
        if (!component || !component->_running || component->_started) continue;
        component->_started = true;
        // Listed before OnStart, so that a component which stops itself there has slots for Remove
        // to blank.
        List(*component);
        RunGuarded(*component, [component] { component->OnStart(); });
    }
    _starting.clear();
}

void HookLists::RunHook(Hook hook) {
    constexpr void (Component::*kHooks[])() = {&Component::OnFixedStep, &Component::OnFrame, &Component::OnLateFrame};
    // Named first: with its bounds checks on, g++ 12 miscompiles a call straight through the array.
    const auto method = kHooks[hook];
    auto& list = _lists[hook];
    // With the count fixed, what a hook lists in mid-walk waits for the next run.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        if (Component* component = list[i]) RunGuarded(*component, [&] { (component->*method)(); });
    }

    int kept = 0;
    for (Component* component : list) {
        if (!component) continue;
        // [A, none, B] becomes [A, B], and B's slot goes from 2 to 1; with a stale slot, Remove
        // would blank the wrong entry.
        component->_hookSlots[hook] = component->_lacksHook[hook] ? -1 : kept;
        if (!component->_lacksHook[hook]) list[kept++] = component;
    }
    list.resize(kept);
}

void HookLists::List(Component& component) {
    for (const Hook hook : {FixedStep, Frame, LateFrame}) {
        if (component._lacksHook[hook]) continue;
        component._hookSlots[hook] = static_cast<int>(_lists[hook].size());
        _lists[hook].push_back(&component);
    }
}

const std::string& ClassNameOf(const Reflected& object) {
    static std::unordered_map<std::type_index, std::string> names;
    std::string& name = names[typeid(object)];
    if (name.empty()) {
        const std::unique_ptr<char, decltype(&std::free)> demangled(
            abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free);
        name = demangled ? demangled.get() : "Component";
        // Cuts the namespace but not template arguments: "ui::List<ui::Row>" gives
        // "List<ui::Row>". Without a colon, npos + 1 wraps to 0 and nothing is cut.
        name.erase(0, name.substr(0, name.find('<')).rfind(':') + 1);
    }
    return name;
}

void InjectComponent(Component& component) {
    Injector injector(GetWorld().Services(), ClassNameOf(component));
    RunGuarded(component, [&] { component.Inject(injector); });
}

}  // namespace keyhole::engine
