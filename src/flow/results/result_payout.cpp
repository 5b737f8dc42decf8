#include "flow/results/result_payout.h"

#include "core/audio/audio_controller.h"
#include "flow/wallet/player_data_storage.h"
#include "ui/rewards/currency_reward_sender.h"

namespace keyhole::flow {

namespace {

void StopSound() {
    core::AudioController::Instance->PlayCoinsGet(false);
}

}  // namespace

void ResultCoinsFlight::Inject(engine::Injector& inject, std::string_view configId) {
    inject(_sender, _wallet);
    inject.Named(configId, _config);
}

void ResultCoinsFlight::Send(int coins, const ui::CurrencyRewardPoints& points, std::function<void()> finished) const {
    const auto credit = [wallet = _wallet](int share) {
        wallet->Deliver(ResultScreenReward(mechanics::ConsumableType::Coins, share, false));
    };
    // The coins picked up in the level were promised when they were picked, and are among these.
    _wallet->Promise(mechanics::ConsumableType::Coins, coins - _wallet->TakeRoundCoins());
    // The sender is shared, and takes on no second flight: these coins are paid at once instead.
    if (_sender->IsSending()) {
        credit(coins);
        finished();
        return;
    }
    const auto finish = [finished = std::move(finished)] {
        finished();
        StopSound();
    };
    core::AudioController::Instance->PlayCoinsGet(true);
    _sender->SetConfig(_config);
    _sender->SetAnimationPoints(points);
    _sender->CreateItems(coins);
    _sender->SendCurrency(credit, finish, StopSound);
}

}  // namespace keyhole::flow
