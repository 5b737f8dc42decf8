/*
 * Reports a refill as ratio 1 without animation; damage to an immortal unit changes nothing and
 * raises nothing.
 */
#include "flow/round/health.h"

namespace keyhole::flow {

void Health::Setup(int value) {
    maxValue = Value = value;
    Changed.Raise(1, false, 0);
}

void Health::TakeDamage(int value, float multiplier) {
    if (IsImmortal) return;
    Value -= value;
    IsAlive() ? Changed.Raise(HealthRatio(), true, multiplier) : Ended.Raise();
}

}  // namespace keyhole::flow
