/*
 * Offers the gift of the day in a window, marks it as claimed in the calendar and pays it out.
 * RefreshAvailability moves the calendar, then brings the window, the button's indicator and the
 * opening by itself up to date. A click on an available day leads to Claim, which unlocks a skin
 * directly or sends coins or keys flying to the menu panel. Initialize must run first, because the
 * other methods use the calendar and the menu panel without checking them.
 */
#include "meta/gifts/daily_rewards.h"

#include "core/audio/audio_controller.h"
#include "core/saving/data_saver.h"
#include "engine/content/text.h"
#include "engine/platform/preferences.h"
#include "meta/gifts/daily_rewards_view.h"
#include "meta/gifts/game_reward_command.h"
#include "meta/skins/shop_data_storage.h"
#include "ui/buttons/button.h"
#include "ui/lobby/menu_panel.h"
#include "ui/panels/panels_holder.h"
#include "ui/rewards/currency_reward_sender.h"

namespace keyhole::meta {

namespace {

constexpr int kCoinsToAnIcon = 10;
constexpr int kFewestCoinIcons = 5;
constexpr int kMostCoinIcons = 9;

void PlayCoinsSound(bool isStart) {
    if (core::AudioController::Instance) core::AudioController::Instance->PlayCoinsGet(isStart);
}

}  // namespace

// Defined here, where CurrencyRewardSender is a complete type; the header only declares it, and
// the unique pointers in _senders need the full type to delete it.
DailyRewards::DailyRewards() = default;
DailyRewards::~DailyRewards() = default;

void DailyRewards::Inject(engine::Injector& inject) {
    inject(_data, _shopDataStorage, _playerDataStorage, _panelsHolder, _currencyRewardContainer);
    inject.Named(ui::CurrencySenderAnimationConfig::kDailyCoinsId, _currencySenderAnimationConfig);
    inject.Named(ui::CurrencySenderAnimationConfig::kDailyKeysId, _currencyKeySenderAnimationConfig);
}

void DailyRewards::Initialize() {
    _calendar.emplace(static_cast<int>(_data->weeks.size()));
    _menuPanel = _panelsHolder->GetConcretePanel<ui::MenuPanel>();
    const int session = engine::GetWorld().Use<engine::Preferences>().SessionCount();
    Log::Info("Session {}", session);
    // Returns only after the calendar and the menu panel are set, as RefreshAvailability needs
    // both in the first session too. What is left out is the button's handler and the opening by
    // itself.
    if (session < 2) return;
    _menuPanel->SetOpenDailyRewardsClickHandler([this] { OpenPanel(); });
    _opensByItself = true;
}

void DailyRewards::RefreshAvailability() {
    // The calendar has to be updated even with no window open, so it stands first in the
    // condition. The window is reloaded only if something changed.
    if (_calendar->UpdateClaimAvailability() && _view) LoadView();
    UpdateButtonIndicator();
    // Once the calendar has moved, so that the day that has just come counts.
    if (std::exchange(_opensByItself, false) && HasReward()) OpenPanel();
}

void DailyRewards::OpenPanel() {
    if (_view) return;
    _view = _panelsHolder->CreateDailyRewardsView()->GetComponent<DailyRewardsView>();
    _view->SetClickActions([this] { CloseView(); });
    LoadView();
}

void DailyRewards::CloseView() {
    // The member is cleared before the object is destroyed, so nothing that runs meanwhile finds a
    // dying window. With no window open this does nothing.
    if (const Ref<DailyRewardsView> view = std::exchange(_view, nullptr)) view->GetObject().Destroy();
}

void DailyRewards::NextDay() {
    _calendar->AddDay();
    RefreshAvailability();
}

void DailyRewards::UpdateButtonIndicator() {
    _menuPanel->dailyRewardsButton->ShowAvailabilityIndicator(HasReward());
}

void DailyRewards::UnlockSkin(std::string_view skinName) {
    _shopDataStorage->PurchaseItem(skinName);
}

void DailyRewards::AddCoins(int count) {
    _playerDataStorage->AddConsumable({.Type = mechanics::ConsumableType::Coins, .Count = count, .Animate = true});
}

void DailyRewards::LoadView() {
    std::array<DailyRewardLoadModel, kDaysInWeek> models;
    for (int index = 0; index < kDaysInWeek; ++index) {
        // Days are counted from 0 in the data and from 1 in the window. Only an available day gets
        // a claim action; for the others it stays empty.
        models[index] = {{}, _calendar->GetItemState(index), &_data->weeks[CurrentWeek()].days[index], index + 1};
        if (models[index].State == DailyRewardState::Available)
            models[index].TakeReward = [this, index] { Claim(index); };
    }
    _view->LoadItems(models);
}

void DailyRewards::Claim(int index) {
    const core::DataSaver::Together together;
    // The day is marked before anything is paid, and if the calendar refuses, nothing is paid.
    if (!_calendar->TryClaim(index)) return;
    const DailyRewardInfo& gift = _data->weeks[CurrentWeek()].days[index];
    // For a skin the reward text is the item's name; for the other types it is an amount. Whatever
    // is neither a skin nor coins is paid as keys.
    if (gift.rewardType == DailyRewardType::Skin) {
        UnlockSkin(gift.reward);
    } else if (const std::optional<int> amount = engine::ParseNumber<int>(gift.reward)) {
        gift.rewardType == DailyRewardType::Coins ? FlyCoins(index, *amount) : FlyKeys(index, *amount);
    }
    RefreshAvailability();
}

void DailyRewards::FlyCoins(int index, int amount) {
    ui::CurrencyRewardSender& sender =
        MakeSender(index, *_currencySenderAnimationConfig, _menuPanel->coinsPoint->GetTransform());
    // One icon for ten coins, within limits: 30 coins would give 3 and fly as 5 icons, 70 fly as
    // 7, and 500 would give 50 and fly as 9.
    sender.CreateItems(amount, std::clamp(amount / kCoinsToAnIcon, kFewestCoinIcons, kMostCoinIcons));
    const auto credit = [this](int share) {
        _playerDataStorage->Deliver({.Type = mechanics::ConsumableType::Coins, .Count = share, .Animate = true});
    };
    const auto end = [] { PlayCoinsSound(false); };
    // The whole amount is promised before the flight starts, and Deliver then hands it over share
    // by share.
    _playerDataStorage->Promise(mechanics::ConsumableType::Coins, amount);
    PlayCoinsSound(true);
    sender.SendCurrency(credit, end, end);
}

void DailyRewards::FlyKeys(int index, int amount) {
    ui::CurrencyRewardSender& sender =
        MakeSender(index, *_currencyKeySenderAnimationConfig, _menuPanel->keyPoint->GetTransform());
    // One icon for each key. No share is credited on the way; the end callback pays the full
    // amount.
    sender.CreateItems(amount, amount);
    _playerDataStorage->Promise(mechanics::ConsumableType::Key, amount);
    const auto end = [this, amount] {
        const core::DataSaver::Together together;
        // Takes the promise back before the command pays, so the keys are not counted twice: for 2
        // keys, plus 2 at the start, minus 2 here, then the payment.
        _playerDataStorage->Promise(mechanics::ConsumableType::Key, -amount);
        KeyRewardCommand(*_playerDataStorage, amount).Execute();
        PlayCoinsSound(false);
    };
    sender.SendCurrency({}, end, end);
}

ui::CurrencyRewardSender& DailyRewards::MakeSender(int index, const ui::CurrencySenderAnimationConfig& config,
                                                   engine::Transform& target) {
    // Finished senders are dropped when the next gift flies. Dropping one in its own end callback
    // would destroy it while it is still making that call.
    std::erase_if(_senders, [](const auto& sender) { return !sender->IsSending(); });
    // Each sender has its own allocation, so this reference, and senders still in flight, stay
    // valid when the vector grows.
    ui::CurrencyRewardSender& sender = *_senders.emplace_back(std::make_unique<ui::CurrencyRewardSender>());
    _currencyRewardContainer->SetAsLastSibling();
    sender.SetConfig(&config);
    // The flight starts at the claimed day's item, so the window must be open; claims come from
    // the actions that LoadView gives it.
    sender.SetAnimationPoints(&_view->GetItem(index).GetTransform(), &target,
                              &_currencyRewardContainer->GetTransform());
    return sender;
}

}  // namespace keyhole::meta
