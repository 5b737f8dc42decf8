#pragma once

#include "engine/engine.h"

namespace keyhole::engine {
class Label;
class ParticleSystem;
}  // namespace keyhole::engine

namespace keyhole::meta {

struct ShopItemData;

/// The stage on which the selected skin stands.
class ShopPlayerPresentation : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Show(const ShopItemData& skin);
    void PlayPurchaseEffect();

    Ref<engine::Object> playerPresentation;  ///< The model that is shown.
    Ref<engine::Transform> presentationPoint;
    Ref<engine::ParticleSystem> purchaseEffect;
    Ref<engine::Label> nameText;
};

}  // namespace keyhole::meta
