/*
 * Adds what is shown during a round to the registry: arrows, counters, health, the joystick, tasks
 * and power-up buttons. Other types of namespace ui are split between AddKitTypes, AddScreensTypes
 * and AddMetaTypes.
 */
#include "app/types.h"
#include "ui/arrows/arrows_view.h"
#include "ui/arrows/closest_enemy_indicator.h"
#include "ui/arrows/viewport_screen_position_finder.h"
#include "ui/round/clear_of_arrows.h"
#include "ui/round/consumable_counter_view.h"
#include "ui/round/counter_view.h"
#include "ui/round/gameplay_select_power_ups_view.h"
#include "ui/round/health_bar.h"
#include "ui/round/joystick_view.h"
#include "ui/round/power_up_view.h"
#include "ui/round/repair_fill_view.h"
#include "ui/round/tasks_view.h"
#include "ui/unwired/cannon_aim.h"
#include "ui/unwired/headshots_view.h"

namespace keyhole::app {

void AddRoundScreenTypes(engine::TypeRegistry& types) {
    using namespace ui;
    types.Add<ArrowsView, ClosestEnemyIndicator, ClosestHunterTargetIndicatorView, ClosestTargetIndicatorView,
              ViewportScreenPositionFinder>();
    types.Add<ConsumableCounterView, CounterView, PlayerCountItem, HealthBar, JoystickView, RepairFillView, TaskItem,
              TasksView>();
    // These are the ui side of the power-ups; the power-ups themselves, such as SpeedPowerUp, are
    // added by AddMechanicsTypes.
    types.Add<GameplaySelectPowerUpsView, PowerUpTimer, PowerUpView, PurchasePowerUpButton, SelectPowerUpButton>();
    types.Add<CannonAim, HeadshotText, HeadshotsView>();
    types.Add<ClearOfArrows>();
}

}  // namespace keyhole::app
