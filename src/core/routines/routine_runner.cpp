/*
 * Delays a callback by a coroutine that awaits first and calls afterwards; one entry point hands
 * the coroutine back to be started, the other starts it on a host object made on demand.
 */
#include "core/routines/routine_runner.h"

namespace keyhole::core {

namespace {

Routine CallAfter(engine::Wait delay, std::function<void()> action) {
    co_await delay;
    // An empty function is skipped, since calling one would throw.
    if (action) action();
}

}  // namespace

Routine RoutineRunner::WaitResult(float delay, std::function<void()> action) {
    return CallAfter(Seconds(delay), std::move(action));
}

void RoutinesRunner::DelayedCall(engine::Wait delay, std::function<void()> toCall) {
    if (!_container) {
        _container = &engine::Object::Create(std::string(ContainerName)).AddComponent<EmptySceneObject>();
        _container->GetTransform().SetAsFirstSibling();
    }
    _container->StartRoutine(CallAfter(delay, std::move(toCall)));
}

}  // namespace keyhole::core
