#pragma once

#include "engine/engine.h"
#include "engine/widgets/widgets.h"

namespace keyhole::meta {

/// Covers the game while the local ad source runs its house ad.
class HouseAdScreen : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    Ref<engine::Object> cover;
    Ref<PlainButton> adButton;
    Ref<PlainButton> closeButton;
    Ref<Image> timeFill;
    Ref<Label> secondsText;
    Ref<engine::Object> rewardNote;  ///< Warns that closing forfeits the reward.

private:
    void OnCreated() override;
    void OnFrame() override;
};

}  // namespace keyhole::meta
