/*
 * Ties an ad to the panel that offers a new skin, which is unlocked in GetReward alone.
 */
#pragma once

#include "flow/rewards/ad_reward.h"

namespace keyhole::meta {
class UnlockItemController;
}

namespace keyhole::ui {
class PanelsHolder;
}

namespace keyhole::flow {

/// The skin that victories have earned.
class UnlockNewProgressionItemReward : public AdReward {
public:
    void Inject(engine::Injector& inject) override;
    std::string_view Placement() const override { return "unlock_victory_skin"; }

private:
    void StartShowVideoAction() override;
    void GetReward() override;

    // Null until Inject has run, like _panels, and used without a check.
    meta::UnlockItemController* _unlockItemController = nullptr;
    ui::PanelsHolder* _panels = nullptr;
};

}  // namespace keyhole::flow
