#pragma once

#include "engine/scene/component.h"

namespace keyhole::core {

/// Something that a state may offer its character's triggers to. Each operation answers whether it handled the event.
class ATriggerHandler : public engine::Reflected {
public:
    virtual bool EnterHandler(engine::Collider& /*collider*/) { return false; }
    virtual bool ExitHandler(engine::Collider& /*collider*/) { return false; }
};

/// The same for contacts.
class ACollisionHandler : public engine::Reflected {
public:
    virtual bool EnterHandler(const engine::Contact& /*collision*/) { return false; }
    virtual bool ExitHandler(const engine::Contact& /*collision*/) { return false; }
};

}  // namespace keyhole::core
