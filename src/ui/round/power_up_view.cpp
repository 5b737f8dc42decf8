/*
 * Shows a badge for each running power-up, taken from a pool and pushed back when the power-up
 * ends. A map from type to badge links the calls: Activate adds an entry, SetTime looks it up and
 * Deactivate removes it.
 */
#include "ui/round/power_up_view.h"

#include "core/pool/pool_manager.h"
#include "engine/widgets/widgets.h"
#include "mechanics/power_ups/power_up.h"

namespace keyhole::ui {

void PowerUpTimer::Fields(engine::FieldVisitor& field) {
    PoolObject::Fields(field);
    field("iconImage", iconImage);
    field("timerText", timerText);
}

void PowerUpTimer::Setup(engine::Sprite icon, const std::string& time) {
    iconImage->sprite = std::move(icon);
    UpdateTime(time);
}

void PowerUpTimer::UpdateTime(const std::string& time) {
    timerText->text = time;
}

void PowerUpView::Fields(engine::FieldVisitor& field) {
    field("powerUpTimerTemplate", powerUpTimerTemplate);
    field("container", container);
}

void PowerUpView::Activate(mechanics::PowerUpType type, const std::string& time, engine::Sprite iconSprite) {
    // A type already on show keeps its badge and icon and only gets the new time. A second badge
    // would replace the first in the map, and nothing would push the first back.
    if (_timers.contains(type)) return SetTime(type, time);
    PowerUpTimer* timer = core::PoolManager::Instance->PopOrCreate(powerUpTimerTemplate, container);
    timer->Setup(std::move(iconSprite), time);
    _timers[type] = timer;
}

void PowerUpView::SetTime(mechanics::PowerUpType type, const std::string& value) {
    if (const auto found = _timers.find(type); found != _timers.end()) found->second->UpdateTime(value);
}

void PowerUpView::Deactivate(const mechanics::PowerUp& powerUp) {
    // An unlisted type yields an empty handle, so nothing is pushed.
    if (const auto taken = _timers.extract(powerUp.type)) taken.mapped()->Push();
}

}  // namespace keyhole::ui
