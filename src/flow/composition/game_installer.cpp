/*
 * Binds the game-wide services in two ways. Ten objects set in content arrive through Fields() and
 * are passed on as they are; the other twenty-nine are plain classes that Single() names by type
 * alone. No binding here has an id, so each must be the only one of its type. The order of
 * installers matters to start-up, as the header says, so check what depends on a line before
 * moving it.
 */
#include "flow/composition/game_installer.h"

#include "characters/effects/post_processing_controller.h"
#include "characters/units/units_factory.h"
#include "core/audio/audio_controller.h"
#include "core/events/analytics_events.h"
#include "core/events/gameplay_events.h"
#include "core/haptics/vibrations_controller.h"
#include "core/haptics/vibrations_event_channel.h"
#include "core/input/input_handler.h"
#include "flow/boot/loading_screen.h"
#include "flow/cameras/cameras_holder.h"
#include "flow/cameras/cameras_switcher.h"
#include "flow/keys/level_keys.h"
#include "flow/progress/chapters_levels_data_holder.h"
#include "flow/progress/chapters_navigation.h"
#include "flow/progress/levels_progression_storage.h"
#include "flow/results/result_panel_configurator.h"
#include "flow/states/game_states_manager.h"
#include "flow/tutorial/tutorial_controller.h"
#include "flow/tutorial/unlock_new_chapter_tutorial.h"
#include "flow/unwired/start_game_transition.h"
#include "flow/wallet/player_data_storage.h"
#include "mechanics/pickups/consumable_reward.h"
#include "mechanics/pickups/consumables_events_channel.h"
#include "mechanics/portals/portals_transition.h"
#include "mechanics/power_ups/power_ups_data_storage.h"
#include "mechanics/power_ups/power_ups_holder.h"
#include "mechanics/power_ups/power_ups_reward.h"
#include "mechanics/power_ups/power_ups_tutorial.h"
#include "meta/gifts/daily_rewards.h"
#include "meta/progression/new_item_unlocker.h"
#include "meta/progression/unlock_item_controller.h"
#include "meta/progression/unlock_items_progression_storage.h"
#include "meta/skins/shop_data_storage.h"
#include "meta/skins/shop_items_purchaser.h"
#include "meta/unwired/in_game_notifications_center.h"
#include "ui/rewards/currency_reward_sender.h"
#include "ui/settings/settings_controller.h"

namespace keyhole::flow {

// Each of these is required, because InstallBindings() passes on all ten without testing for a
// missing one.
void GameInstaller::Fields(engine::FieldVisitor& field) {
    field.Required("gameStatesManager", gameStatesManager);
    field.Required("camerasHolder", camerasHolder);
    field.Required("camerasSwitcher", camerasSwitcher);
    field.Required("startGameTransition", startGameTransition);
    field.Required("loadingScreen", loadingScreen);
    field.Required("postProcessingController", postProcessingController);
    field.Required("tutorialController", tutorialController);
    field.Required("powerUpsHolder", powerUpsHolder);
    field.Required("inputHandler", inputHandler);
    field.Required("audioController", audioController);
}

void GameInstaller::InstallBindings(engine::Container& container) {
    // CamerasSwitcher has this holder injected and looks up every view through it, so the switcher
    // is of no use without this line.
    container.Instance(camerasHolder.Get());
    // The switcher from content, not a new one, so that its deactivateAllOnStart setting is kept.
    container.FromInstance(camerasSwitcher.Get());
    container.FromInstance(tutorialController.Get());
    // LoadingScreen adds no members to Component, so what this binding gives is a handle on the
    // object that carries it.
    container.FromInstance(loadingScreen.Get());
    container.FromInstance(postProcessingController.Get());
    container.FromInstance(gameStatesManager.Get());
    // Single() is given a type and no object, so the full class must be included above; a forward
    // declaration, enough for the Ref members in the header, would not do to construct it.
    container.Single<meta::UnlockItemController>();
    container.FromInstance(startGameTransition.Get());
    // Ads and game analytics are separate types, so a class that needs both must ask for each.
    container.Single<core::AdsAnalyticsEvents>();
    container.Single<core::GameAnalyticsEvents>();
    container.FromInstance(audioController.Get());
    container.Single<core::GameplayEvents>();
    container.Single<mechanics::ConsumablesEventsChannel>();
    container.Single<mechanics::ConsumableReward>();
    container.Single<mechanics::PowerUpsReward>();
    // Names without a namespace, such as this one, belong to flow; the others show which part of
    // the program they come from.
    container.Single<PlayerDataStorage>();
    container.Single<ResultPanelConfigurator>();
    container.Single<ChaptersLevelsDataHolder>();
    container.Single<ChaptersNavigation>();
    container.Single<mechanics::PortalsTransition>();
    container.Single<meta::ShopDataStorage>();
    container.Single<characters::UnitsFactory>();
    container.Single<mechanics::PowerUpsDataStorage>();
    container.Single<mechanics::PowerUpsTutorial>();
    // Like the holder below, this is an object from content among plain services, so it needs its
    // field as well as this line.
    container.FromInstance(inputHandler.Get());
    container.FromInstance(powerUpsHolder.Get());
    container.Single<LevelKeys>();
    container.Single<meta::UnlockItemsProgressionStorage>();
    container.Single<LevelsProgressionStorage>();
    container.Single<meta::ShopItemsPurchaser>();
    container.Single<meta::NewItemUnlocker>();
    container.Single<UnlockNewChapterTutorial>();
    // No header above is named after this class; it comes in through one of the others, so take
    // care when trimming the includes.
    container.Single<NewChapterUnlock>();
    container.Single<meta::InGameNotificationsCenter>();
    container.Single<ui::CurrencyRewardSender>();
    container.Single<ui::SettingsController>();
    container.Single<core::VibrationsController>();
    container.Single<core::VibrationsEventChannel>();
    container.Single<meta::DailyRewards>();
}

}  // namespace keyhole::flow
