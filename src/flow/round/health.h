#pragma once

#include "engine/engine.h"

namespace keyhole::flow {

class Health : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override { field("maxValue", maxValue); }

    bool IsAlive() const { return Value > 0; }
    bool IsFull() const { return Value == maxValue; }
    float HealthRatio() const { return static_cast<float>(Value) / static_cast<float>(std::max(maxValue, 1)); }

    void Setup(int value);
    void Reset() { Setup(maxValue); }
    /// Raises Ended when nothing is left, else Changed.
    void TakeDamage(int value, float multiplier = 1);
    void ActivateImmortality() { IsImmortal = true; }
    void DeactivateImmortality() { IsImmortal = false; }
    void HideBar() const { Hide.Raise(); }

    Event<float, bool, float> Changed;  ///< The ratio, whether to animate, and the damage's multiplier.
    Event<> Ended;
    Event<> Hide;
    int maxValue = 1;
    int Value = 0;
    bool IsImmortal = false;

private:
    void OnCreated() override { Value = maxValue; }
};

}  // namespace keyhole::flow
