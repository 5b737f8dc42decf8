/*
 * Declares an installer whose members are assets set in content and bound in the .cpp file. The
 * asset types are only named here, which spares those who include this header their definitions.
 */
#pragma once

#include "engine/engine.h"
#include "engine/services/installer.h"

namespace keyhole::characters {
struct GameConfigSO;
}

namespace keyhole::core {
struct AudioSettings;
}

namespace keyhole::meta {
struct AdvertisingSettings;
struct DailyRewardsData;
struct ShopConfig;
}  // namespace keyhole::meta

namespace keyhole::ui {
struct CurrencySenderAnimationConfig;
}

namespace keyhole::flow {

struct LevelsSettings;
struct ProjectSettings;

/// The designer's data.
class DataInstaller : public engine::Installer {
public:
    // Runs before InstallBindings(), which reads the members filled here.
    void Fields(engine::FieldVisitor& field) override;
    void InstallBindings(engine::Container& container) override;

private:
    Asset<characters::GameConfigSO> config;
    Asset<meta::ShopConfig> shopConfig;
    Asset<LevelsSettings> levelsSettings;
    Asset<meta::AdvertisingSettings> advertisingSettings;
    Asset<ProjectSettings> projectSettings;
    // Bound under kCoinsId, the plain coins animation; the three below it each have an id of their
    // own.
    Asset<ui::CurrencySenderAnimationConfig> animationConfig;
    Asset<ui::CurrencySenderAnimationConfig> noThanksAnimationConfig;
    Asset<ui::CurrencySenderAnimationConfig> dailyRewardsAnimationConfig;
    Asset<ui::CurrencySenderAnimationConfig> dailyKeyRewardsAnimationConfig;
    Asset<core::AudioSettings> audioSettings;
    Asset<meta::DailyRewardsData> dailyRewardsData;
};

}  // namespace keyhole::flow
