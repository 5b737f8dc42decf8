/*
 * Ties one label to one consumable type and listens for its changes on an injected channel. Inject
 * has to run before Initialize, which subscribes through that pointer.
 */
#pragma once

#include "engine/engine.h"
#include "mechanics/pickups/consumables_events_channel.h"

namespace keyhole::engine {
class Label;
}

namespace keyhole::ui {

/// Shows the wallet's coins or keys.
class ConsumableCounterView : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Inject(engine::Injector& inject) override { inject(_eventsChannel); }

    void Initialize();

    mechanics::ConsumableType type = mechanics::ConsumableType::Coins;
    Ref<engine::Label> valueText;

private:
    void Show(const mechanics::ConsumableUpdateData& update);

    mechanics::ConsumablesEventsChannel* _eventsChannel = nullptr;
    // Kept so that the next animated update can stop it.
    Tween _animation;
};

}  // namespace keyhole::ui
