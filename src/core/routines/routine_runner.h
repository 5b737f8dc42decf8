#pragma once

#include "engine/engine.h"

namespace keyhole::core {

/// Runs routines for those who have no active object of their own.
class RoutineRunner : public engine::Component {
public:
    static inline Ref<RoutineRunner> Instance;

    /// Calls the action after that much game time, and never in this frame.
    RoutineHandle Wait(float delay, std::function<void()> action) { return Run(WaitResult(delay, std::move(action))); }
    static Routine WaitResult(float delay, std::function<void()> action);
    RoutineHandle Run(Routine routine) { return StartRoutine(std::move(routine)); }
    static void Stop(RoutineHandle routine) { routine.Stop(); }

private:
    void OnCreated() override { Instance = this; }
};

class EmptySceneObject : public engine::Component {};

/// The same without a runner in the scene: it makes its host when it is first needed.
class RoutinesRunner {
public:
    static constexpr std::string_view ContainerName = "RoutinesRunner";

    static void DelayedCall(engine::Wait delay, std::function<void()> toCall);

private:
    static inline Ref<EmptySceneObject> _container;
};

}  // namespace keyhole::core
