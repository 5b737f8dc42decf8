#pragma once

#include "engine/engine.h"

namespace keyhole::characters {

class Enemy;

/// Takes this frame off a timer, and tells whether it has run out.
inline bool CountDown(float& seconds) {
    return (seconds -= Time::Delta()) <= 0;
}

/// A reason to leave a state, which that state asks about once a frame.
class ChangeStateCondition {
public:
    explicit ChangeStateCondition(Enemy& controller) : Controller(controller) {}
    virtual ~ChangeStateCondition() = default;

    /// True when it has fired a trigger, or is about to and no later condition may act.
    virtual bool TryChangeState() = 0;
    virtual void Reset() {}

protected:
    Enemy& Controller;
};

/// A state's conditions, the most pressing first.
class ConditionList {
public:
    template <class T, class... Args>
    void Add(Args&... args) {
        _conditions.push_back(std::make_unique<T>(args...));
    }

    /// Asks until one says yes.
    bool TryChangeState() { return std::ranges::any_of(_conditions, &ChangeStateCondition::TryChangeState); }
    void ResetAll() { std::ranges::for_each(_conditions, &ChangeStateCondition::Reset); }

private:
    std::vector<std::unique_ptr<ChangeStateCondition>> _conditions;
};

}  // namespace keyhole::characters
