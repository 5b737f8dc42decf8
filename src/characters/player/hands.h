#pragma once

#include "engine/engine.h"

namespace keyhole::characters {

class Scanner;
class Tongue;

/// The root of a skin's first-person hands. Its object also carries their CharacterPoints.
class Hands : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    /// No hands glow so far.
    void EnableGlow() {}
    void DisableGlow() {}

    Ref<Scanner> scanner;
    Ref<engine::Transform> handsCenter;  ///< Where things fly when the player collects them.
    Ref<Tongue> overrideTongue;          ///< Used in place of the attack's own.
};

}  // namespace keyhole::characters
