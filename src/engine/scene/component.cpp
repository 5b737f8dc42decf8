/*
 * Keeps a component's running state in step with its flags and its object. Changes end in
 * UpdateRunning, which compares what should be with what is and calls the hooks only on a
 * difference. Routines live in the scheduler; the component holds handles, to stop them.
 */
#include "engine/scene/component.h"

#include "engine/scene/hook_lists.h"
#include "engine/scene/world.h"
#include "engine/time/routine_scheduler.h"

namespace keyhole::engine {

const std::string& Component::GetName() const {
    return _object->GetName();
}

void Component::SetActive(bool active) {
    _object->SetActive(active);
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before creation only the flag changes; the first UpdateRunning reads it.
    if (_created) UpdateRunning();
}

void Component::DestroyComponent() {
    if (this == &GetTransform() || std::exchange(_destroyed, true)) return;
    StopAllRoutines();
    UpdateRunning();
    GetWorld()._destroyedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->IsActive() || _destroyed) return {};
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Known to this component before its first step, which may already deactivate it.
    RoutineTask& task = GetWorld().Use<RoutineScheduler>().Add(std::move(routine));
    // A copy, because the first step may start or stop routines and so change the list.
    const RoutineHandle handle = _routines.emplace_back(&task);
    task.Resume();
    return handle;
}

void Component::StopAllRoutines() {
    for (RoutineHandle& handle : _routines) handle.Stop();
    _routines.clear();
}

void Component::OnFixedStep() {
    _lacksHook[HookLists::FixedStep] = true;
}
void Component::OnFrame() {
    _lacksHook[HookLists::Frame] = true;
}
void Component::OnLateFrame() {
    _lacksHook[HookLists::LateFrame] = true;
}

void Component::UpdateRunning() {
    if (!_created && _object->IsActive() && !_destroyed) {
        _created = true;
        RunGuarded(*this, [this] { OnCreated(); });
    }
    // Worked out after OnCreated, which may itself have disabled or destroyed the component.
    const bool running = _enabled && _object->IsActive() && !_destroyed;
    // Stored before the hook runs, so that a nested call sees the new state and does not repeat
    // it.
    if (std::exchange(_running, running) == running) return;

    HookLists& hooks = GetWorld().Use<HookLists>();
    if (running) {
        hooks.Add(*this);
        RunGuarded(*this, [this] { OnEnabled(); });
    } else {
        hooks.Remove(*this);
        RunGuarded(*this, [this] { OnDisabled(); });
    }
}

}  // namespace keyhole::engine
