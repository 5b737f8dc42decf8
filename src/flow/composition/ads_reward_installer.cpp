/*
 * Registers five reward classes with the container by type alone; none needs an id or an object
 * set in content, so this installer has no fields.
 */
#include "flow/composition/ads_reward_installer.h"

#include "flow/rewards/result_screen_offers.h"
#include "flow/rewards/unlock_new_progression_item_reward.h"
#include "flow/unwired/seek_play_proposal.h"

namespace keyhole::flow {

void AdsRewardInstaller::InstallBindings(engine::Container& container) {
    container.Single<VictoryMultiplierReward>();
    container.Single<TimeIsUpContinueGameplayReward>();
    container.Single<GameOverGetKeyReward>();
    container.Single<UnlockNewProgressionItemReward>();
    container.Single<SeekPlayAdReward>();
}

}  // namespace keyhole::flow
