/*
 * Runs coroutines as tasks that the world resumes at set points of a frame. A task keeps a stack
 * of nested routines: awaiting a routine pushes it, and awaiting a Wait records when the task is
 * due again. The scheduler resumes due tasks and then drops the finished ones.
 */
#include "engine/time/routine.h"

#include "engine/platform/log.h"
#include "engine/scene/world.h"
#include "engine/time/routine_scheduler.h"

namespace keyhole::engine {

namespace {

/// Sixty frames of a sixtieth must make a second, however they round.
constexpr double kTolerance = 1e-5;

}  // namespace

void Routine::await_suspend(Handle caller) {
    caller.promise().task->Enter(_handle);
}

void Wait::await_suspend(Routine::Handle routine) const {
    routine.promise().task->WaitFor(*this);
}

RoutineHandle::RoutineHandle(RoutineTask* task) : _task(task) {}

bool RoutineHandle::IsRunning() const {
    return _task && !_task->finished;
}

// Only sets a flag, so a routine can stop itself while it runs; the scheduler frees the task in
// its next sweep.
void RoutineHandle::Stop() {
    if (_task) _task->finished = true;
}

RoutineTask::RoutineTask(Routine routine) : _routine(std::move(routine)) {
    Enter(_routine._handle);
}

void RoutineTask::Enter(Routine::Handle inner) {
    inner.promise().task = this;
    _stack.push_back(inner);
}

void RoutineTask::WaitFor(Wait wait) {
    const Clock& clock = GetWorld().GetClock();
    _waiting = true;
    _waitKind = wait.kind;
    _waitUntil = (wait.kind == Wait::Kind::RealTime ? clock.realNow : clock.now) + wait.amount - kTolerance;
    // Even a wait of zero lasts until the next frame. A Frames wait is rounded and is at least
    // one: 2.6 gives three frames, 0.4 gives one.
    _waitFrame = clock.frame + (wait.kind == Wait::Kind::Frames ? std::max(1L, std::lround(wait.amount)) : 1);
}

bool RoutineTask::IsDue(bool inFixedStep) const {
    if (finished || inFixedStep != (_waitKind == Wait::Kind::FixedStep)) return false;
    if (inFixedStep) return true;
    const Clock& clock = GetWorld().GetClock();
    if (clock.frame < _waitFrame) return false;
    return _waitKind == Wait::Kind::Frames ||
           (_waitKind == Wait::Kind::RealTime ? clock.realNow : clock.now) >= _waitUntil;
}

// Runs until the task waits or finishes. When an inner routine ends, its caller goes on in the
// same pass, with no frame lost.
void RoutineTask::Resume() {
    _waiting = false;
    while (!finished && !_waiting) {
        const Routine::Handle running = _stack.back();
        running.resume();
        if (!running.done()) continue;
        _stack.pop_back();
        const std::exception_ptr failure = running.promise().failure;
        if (failure) Guarded("A routine", [&] { std::rethrow_exception(failure); });
        // A failure ends the whole task: the outer routines are not resumed, so they can't catch
        // it.
        if (failure || _stack.empty()) finished = true;
    }
}

RoutineTask& RoutineScheduler::Add(Routine routine) {
    return *_tasks.emplace_back(std::make_unique<RoutineTask>(std::move(routine)));
}

void RoutineScheduler::ResumeDue(bool inFixedStep) {
    // The count is fixed beforehand, so tasks added by a routine wait for a later pass. Erasing
    // waits until after the loop to keep the indices valid.
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        if (_tasks[i]->IsDue(inFixedStep)) _tasks[i]->Resume();
    }
    std::erase_if(_tasks, [](const auto& task) { return task->finished; });
}

}  // namespace keyhole::engine
