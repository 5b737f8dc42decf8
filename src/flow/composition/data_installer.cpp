/*
 * Passes the designer's assets on to the container. Fields() requires all eleven, and
 * InstallBindings() then binds what each one holds. Seven are told apart by their type, while the
 * four currency animations share one type and so need an id as well.
 */
#include "flow/composition/data_installer.h"

#include "characters/units/game_config.h"
#include "core/audio/audio_settings.h"
#include "flow/composition/project_settings.h"
#include "flow/levels/levels_settings.h"
#include "meta/ads/advertising_settings.h"
#include "meta/gifts/daily_rewards_data.h"
#include "meta/skins/shop_config.h"
#include "ui/rewards/currency_sender_animation_config.h"

namespace keyhole::flow {

void DataInstaller::Fields(engine::FieldVisitor& field) {
    // The visitor learns a field's name from the string alone, so renaming the member does not
    // rename the field.
    field.Required("config", config);
    field.Required("shopConfig", shopConfig);
    field.Required("levelsSettings", levelsSettings);
    field.Required("advertisingSettings", advertisingSettings);
    field.Required("projectSettings", projectSettings);
    field.Required("animationConfig", animationConfig);
    field.Required("noThanksAnimationConfig", noThanksAnimationConfig);
    field.Required("dailyRewardsAnimationConfig", dailyRewardsAnimationConfig);
    field.Required("dailyKeyRewardsAnimationConfig", dailyKeyRewardsAnimationConfig);
    field.Required("audioSettings", audioSettings);
    field.Required("dailyRewardsData", dailyRewardsData);
}

void DataInstaller::InstallBindings(engine::Container& container) {
    // Get() is called here and now, so the fields must be filled before the bindings are
    // installed.
    container.Instance(config.Get());
    container.Instance(shopConfig.Get());
    container.Instance(levelsSettings.Get());
    container.Instance(advertisingSettings.Get());
    container.Instance(projectSettings.Get());
    container.Instance(audioSettings.Get());
    container.Instance(dailyRewardsData.Get());
    // All four configs have the same type, so swapping two ids would still compile and hand the
    // wrong animation to whoever asks by id.
    container.Instance(noThanksAnimationConfig.Get(), ui::CurrencySenderAnimationConfig::kNoThanksCoinsId);
    container.Instance(animationConfig.Get(), ui::CurrencySenderAnimationConfig::kCoinsId);
    container.Instance(dailyRewardsAnimationConfig.Get(), ui::CurrencySenderAnimationConfig::kDailyCoinsId);
    container.Instance(dailyKeyRewardsAnimationConfig.Get(), ui::CurrencySenderAnimationConfig::kDailyKeysId);
}

}  // namespace keyhole::flow
