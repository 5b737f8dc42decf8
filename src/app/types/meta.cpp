/*
 * Adds the types that surround the rounds to the registry: ads, analytics, daily rewards, the
 * shop, cheats and the developer panels. They come from meta and ui, with one from flow. Namespace
 * ui is shared with AddKitTypes, AddScreensTypes and AddRoundScreenTypes, which add other parts of
 * it.
 */
#include "app/types.h"
#include "flow/composition/debug_installer.h"
#include "meta/ads/house_ad_screen.h"
#include "meta/analytics/exit_game_analytics_handler.h"
#include "meta/cheats/cheats_panel.h"
#include "meta/cheats/distance_to_object.h"
#include "meta/cheats/levels_selection.h"
#include "meta/gifts/daily_rewards_view.h"
#include "meta/notifications/notifications_panel.h"
#include "meta/progression/unlock_new_item_panel.h"
#include "meta/shop/shop_controller.h"
#include "meta/shop/shop_items_holder.h"
#include "meta/shop/shop_player_presentation.h"
#include "meta/shop/shop_tabs.h"
#include "meta/unwired/consent/gdpr_window_controller.h"
#include "meta/unwired/early_analytics.h"
#include "meta/unwired/random_name_and_country_picker.h"
#include "ui/developer/debug_panel.h"
#include "ui/developer/developer_console_panel.h"
#include "ui/developer/developer_helpers.h"
#include "ui/developer/level_select.h"
#include "ui/developer/method_runner.h"
#include "ui/rewards/currency_reward_points.h"

namespace keyhole::app {

// Both namespaces are opened, so a class name that exists in both must be qualified before it can
// be listed.
void AddMetaTypes(engine::TypeRegistry& types) {
    using namespace meta;
    using namespace ui;
    types.Add<HouseAdScreen, ExitGameAnalyticsHandler, NotificationsPanel>();
    types.Add<CurrencyRewardContainer, CurrencyRewardPoints>();
    types.Add<DailyRewardItemView, DailyRewardsView, UnlockItemView, UnlockNewItemPanel>();
    types.Add<ShopAdsItemView, ShopController, ShopCurrencyItemView, ShopItemActionHintView, ShopItemStateView,
              ShopItemsHolder, ShopPlayerPresentation, ShopTabButton, ShopTabsHolder>();
    // DebugInstaller is the one flow type here and is qualified, as flow is not opened;
    // AddFlowTypes adds the other installers.
    types.Add<flow::DebugInstaller, CheatLevelItem, CheatsPanel, DistanceToObject, LevelsSelection>();
    types.Add<DebugLevelCell, DebugPanelLevelsSection, DebugPanelLoader, DeveloperConsolePanel, DeveloperOnly,
              FpsCounter, LevelSelect, MethodRunner>();
    types.Add<GDPRWindowController, InstallAttributionController, RandomNameAndCountryPicker, SocialEventsManager>();
}

}  // namespace keyhole::app
