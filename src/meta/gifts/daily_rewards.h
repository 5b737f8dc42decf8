#pragma once

#include "meta/gifts/gift_calendar.h"

namespace keyhole::flow {
class PlayerDataStorage;
}
namespace keyhole::ui {
class CurrencyRewardContainer;
class CurrencyRewardSender;
class MenuPanel;
class PanelsHolder;
struct CurrencySenderAnimationConfig;
}  // namespace keyhole::ui

namespace keyhole::meta {

class DailyRewardsView;
class ShopDataStorage;

/// The daily gifts: their window, the lobby's button, and the paying out. They are offered from the second session on.
class DailyRewards : public engine::Referable {
public:
    DailyRewards();
    ~DailyRewards() override;

    void Inject(engine::Injector& inject);
    void Initialize();

    /// Moves the calendar to today; for each entry of the lobby.
    void RefreshAvailability();
    void OpenPanel();
    void CloseView();
    /// The developer's cheat.
    void NextDay();

    bool HasReward() const { return _calendar->HasReward(); }
    int CurrentWeek() const { return _calendar->CurrentWeek(); }
    std::chrono::local_days Today() const { return _calendar->Today(); }
    void UpdateButtonIndicator();

    void UnlockSkin(std::string_view skinName);
    /// At once, with no flight.
    void AddCoins(int count);
    void SaveState() const { _calendar->Save(); }

private:
    void LoadView();
    void Claim(int index);
    void FlyCoins(int index, int amount);
    void FlyKeys(int index, int amount);
    ui::CurrencyRewardSender& MakeSender(int index, const ui::CurrencySenderAnimationConfig& config,
                                         engine::Transform& target);

    const DailyRewardsData* _data = nullptr;
    ShopDataStorage* _shopDataStorage = nullptr;
    flow::PlayerDataStorage* _playerDataStorage = nullptr;
    ui::PanelsHolder* _panelsHolder = nullptr;
    const ui::CurrencySenderAnimationConfig* _currencySenderAnimationConfig = nullptr;
    const ui::CurrencySenderAnimationConfig* _currencyKeySenderAnimationConfig = nullptr;
    ui::CurrencyRewardContainer* _currencyRewardContainer = nullptr;
    ui::MenuPanel* _menuPanel = nullptr;
    Ref<DailyRewardsView> _view;
    std::optional<GiftCalendar> _calendar;
    bool _opensByItself = false;  ///< At the first lobby after start-up, so as not to cover an unfinished tutorial.
    std::vector<std::unique_ptr<ui::CurrencyRewardSender>> _senders;  ///< Several gifts may fly at once.
};

}  // namespace keyhole::meta
