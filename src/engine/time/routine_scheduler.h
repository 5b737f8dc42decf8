#pragma once

#include <memory>
#include <vector>

#include "engine/scene/system.h"
#include "engine/time/routine.h"

namespace keyhole::engine {

/// One started routine, with the routines that it is waiting in.
class RoutineTask : public Referable {
public:
    explicit RoutineTask(Routine routine);

    void Enter(Routine::Handle inner);
    void WaitFor(Wait wait);
    bool IsDue(bool inFixedStep) const;
    /// Runs up to the next wait.
    void Resume();

    bool finished = false;

private:
    Routine _routine;
    std::vector<Routine::Handle> _stack;
    Wait::Kind _waitKind = Wait::Kind::Frames;
    double _waitUntil = 0;
    long _waitFrame = 0;
    bool _waiting = false;
};

class RoutineScheduler : public System {
public:
    RoutineTask& Add(Routine routine);
    void ResumeDue(bool inFixedStep);
    void Clear() { _tasks.clear(); }

private:
    std::vector<std::unique_ptr<RoutineTask>> _tasks;
};

}  // namespace keyhole::engine
