#pragma once

#include "core/routines/activatable.h"
#include "engine/engine.h"
#include "engine/platform/input.h"

namespace keyhole::core {

/// Switches something on and off by two keys, for trying it out.
class Activator : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    Ref<IActivatable> toActivate;
    bool activateOnAwake = false;
    std::optional<engine::Key> keyToActivate;
    std::optional<engine::Key> keyToDeactivate;

private:
    void OnCreated() override;
    void OnFrame() override;
};

}  // namespace keyhole::core
