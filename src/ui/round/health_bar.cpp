/*
 * Draws health as two fills: the health image jumps to the new value, while the damage image
 * catches up over time. Subscribe links the bar to a Health, whose changes arrive in UpdateValue
 * and whose end hides the bar.
 */
#include "ui/round/health_bar.h"

#include "engine/widgets/widgets.h"
#include "flow/round/health.h"

namespace keyhole::ui {

void HealthBar::Fields(engine::FieldVisitor& field) {
    field("fillSpeed", fillSpeed);
    field("healthImage", healthImage);
    field("damageImage", damageImage);
}

void HealthBar::UpdateInstant(float percent) {
    healthImage->fillAmount = damageImage->fillAmount = percent;
}

void HealthBar::UpdateSmooth(float percent) {
    // Two drains at once would pull the damage fill towards different targets.
    StopAllRoutines();
    StartRoutine(Drain(percent));
}

void HealthBar::UpdateValue(float percent, bool smooth, float /*multiplier*/) {
    smooth ? UpdateSmooth(percent) : UpdateInstant(percent);
}

void HealthBar::Subscribe(flow::Health& health) {
    Unsubscribe();
    _health = &health;
    health.Changed.Add(this, &HealthBar::UpdateValue);
    health.Ended.Add(this, &HealthBar::Hide);
}

void HealthBar::Unsubscribe() {
    if (!_health) return;
    _health->Changed.Remove(this);
    _health->Ended.Remove(this);
}

void HealthBar::Hide() {
    Unsubscribe();
    SetActive(false);
}

Routine HealthBar::Drain(float target) {
    healthImage->fillAmount = target;
    // The exact comparison relies on MoveTowards stopping on the target. At a fillSpeed of 1,
    // draining from 1 to 0.4 takes about 0.6 seconds.
    while (damageImage->fillAmount != target) {
        damageImage->fillAmount = engine::MoveTowards(damageImage->fillAmount, target, fillSpeed * Time::Delta());
        co_await NextFrame();
    }
}

}  // namespace keyhole::ui
