#pragma once

#include "engine/engine.h"

namespace keyhole::characters {
class Player;
}
namespace keyhole::flow {
class UnlockNewProgressionItemReward;
}
namespace keyhole::ui {
class PanelsHolder;
}

namespace keyhole::meta {

class UnlockItemController;
class UnlockNewItemPanel;

/// The screen after a victory that fills the bar of the next progression skin, and offers the skin once it is full.
class NewItemUnlocker : public engine::Referable {
public:
    void Inject(engine::Injector& inject) { inject(_player, _unlockItemController, _panelsHolder, _adReward); }
    void Initialize();

    bool CanEnter(bool levelJustPassed) const;
    void SetFinishedCallback(std::function<void()> callback) { _finishedCallback = std::move(callback); }
    void Enter();
    /// Moves the bar aside and runs the finished callback, once for each Enter.
    void Exit();

private:
    void Activate();
    UnlockNewItemPanel& Panel() const;

    characters::Player* _player = nullptr;
    UnlockItemController* _unlockItemController = nullptr;
    ui::PanelsHolder* _panelsHolder = nullptr;
    flow::UnlockNewProgressionItemReward* _adReward = nullptr;
    std::function<void()> _finishedCallback;
    bool _isEntered = false;
};

}  // namespace keyhole::meta
