#pragma once

#include "engine/engine.h"

namespace keyhole::engine {
class Label;
class ParticleSystem;
class VirtualCamera;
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
    Ref<engine::VirtualCamera> eye;
    float viewWidth = 1;  ///< The least that the eye shows across, at a distance of 1.
    float viewHeight = 0.5f;

private:
    /// Keeps the stage beside the cards on a narrow screen.
    void OnFrame() override;
};

}  // namespace keyhole::meta
