/*
 * Switches its target on at creation if told to, and then by keys polled each frame.
 */
#include "core/unwired/activator.h"

namespace keyhole::core {

void Activator::Fields(engine::FieldVisitor& field) {
    field("toActivate", toActivate);
    field("activateOnAwake", activateOnAwake);
    field("keyToActivate", keyToActivate);
    field("keyToDeactivate", keyToDeactivate);
}

void Activator::OnCreated() {
    if (activateOnAwake) toActivate->Activate();
}

void Activator::OnFrame() {
    // A key that is not set never counts as pressed, so either one may be left out.
    const auto wasPressed = [](std::optional<engine::Key> key) { return key && engine::GetInput().WasPressed(*key); };
    // If both keys are pressed in the same frame, activation wins.
    if (wasPressed(keyToActivate)) {
        toActivate->Activate();
    } else if (wasPressed(keyToDeactivate)) {
        toActivate->Deactivate();
    }
}

}  // namespace keyhole::core
