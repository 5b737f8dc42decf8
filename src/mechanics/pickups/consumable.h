#pragma once

#include "engine/engine.h"
#include "mechanics/pickups/consumables_events_channel.h"

namespace keyhole::core {
class PoolEffect;
class VibrationsController;
}  // namespace keyhole::core

namespace keyhole::flow {
class PlayerDataStorage;
}

namespace keyhole::mechanics {

/// Something lying in a level that the player takes by touching it; the wallet keeps its coins for the round's end.
class Consumable : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Inject(engine::Injector& inject) override;

    virtual ConsumableType Type() const = 0;
    void SetIndex(int index) { Index = index; }
    /// Credits it.
    void CallPicked();

    int count = 1;
    Template<core::PoolEffect> effect;
    int Index = 0;  ///< Its position among the level's pick-ups.

private:
    void OnTriggerEntered(engine::Collider& other) override;

    flow::PlayerDataStorage* _playerDataStorage = nullptr;
    core::VibrationsController* _vibrations = nullptr;
    bool _isPicked = false;
};

class MoneyItem : public Consumable {
public:
    ConsumableType Type() const override { return ConsumableType::Coins; }
};

class KeyItem : public Consumable {
public:
    ConsumableType Type() const override { return ConsumableType::Key; }
};

}  // namespace keyhole::mechanics
