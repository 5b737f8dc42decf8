#pragma once

#include "engine/engine.h"

namespace keyhole::characters {

class Hands;

/// Holds the player's first-person hands. Without any, every operation does nothing.
class PlayerAppearance : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override { field.Required("handsContainer", handsContainer); }

    void Load(characters::Hands& hands);
    void ShowHands();
    void HideHands();
    void ShowGlow();
    void HideGlow();
    /// Destroys the hands.
    void Clear();

    Ref<engine::Transform> handsContainer;
    Ref<characters::Hands> Hands;
};

}  // namespace keyhole::characters
