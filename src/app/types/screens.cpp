/*
 * Adds menus, panels, results, settings and timers to the registry, together with the input and
 * haptics types. Both core and ui are opened, so the names need no prefix as long as none exists
 * in both. The arrows and counters of a round are added by AddRoundScreenTypes, and reusable
 * pieces such as bars by AddKitTypes.
 */
#include "app/types.h"
#include "core/input/game_inputs.h"
#include "core/input/input_handler.h"
#include "core/unwired/haptic_feedback.h"
#include "ui/buttons/ads_button.h"
#include "ui/lobby/animated_text.h"
#include "ui/lobby/items_scroll_view.h"
#include "ui/lobby/level_presentation_view.h"
#include "ui/lobby/menu_panel.h"
#include "ui/lobby/new_chapter_unlocked_panel.h"
#include "ui/panels/game_panel.h"
#include "ui/panels/panels_holder.h"
#include "ui/panels/start_game_power_up_panel.h"
#include "ui/results/coins_multipliers_view.h"
#include "ui/results/lock_unlock_item_view.h"
#include "ui/results/result_panels.h"
#include "ui/settings/settings_view.h"
#include "ui/timers/countdown_timer.h"
#include "ui/unwired/small_panels.h"
#include "ui/unwired/text_timer.h"
#include "ui/unwired/toggle_switch.h"

namespace keyhole::app {

void AddScreensTypes(engine::TypeRegistry& types) {
    using namespace core;
    using namespace ui;
    // Input and haptics are added here rather than in AddCoreTypes, which covers audio, pools and
    // routines.
    types.Add<InputHandler, GameInputs, RotationInputView, HapticFeedback, HapticContinuousFeedback, HapticsManager>();
    types.Add<Button, AdsButton, ButtonWithIndicator, AvailabilityIndicator, SimpleToggle, InputFillBar>();
    types.Add<CountdownTimer, CountdownTimerView, SettingsView>();
    types.Add<ToggleSwitch, Timer, TextTimerView, TextTimerPresenter>();
    types.Add<Panel, PanelsHolder, ViewInteractionBlocker, GamePanel, StartGamePowerUpPanel>();
    // This AnimatedText is not kit::AnimatedText, which content knows as PooledAnimatedText.
    types.Add<MenuPanel, NewChapterUnlockedPanel, ItemsScrollView, ScrollItem, LevelPresentationView,
              LevelsPolaroidsView, KeysToUnlock, AnimatedText>();
    types.Add<GameOverPanel, TimeIsUpPanel, VictoryPanel, GameResultRewardView, SimpleCounterView, LockUnlockItemView,
              TaskResultItem, TasksResultsView, KeysFoundView, CoinsMultipliersView, MultiplierZonePart>();
    types
        .Add<SharedPanel, SeekPlayProposalPanel, FirstGameTutorialPanel, DebugPanel, TransitionPanel, FadeBackground>();
}

}  // namespace keyhole::app
