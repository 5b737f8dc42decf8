#pragma once

#include "engine/engine.h"

namespace keyhole::characters {

/// Whatever a hunter can hit.
class IDamageable {
public:
    virtual ~IDamageable() = default;

    virtual bool IsAlive() const = 0;
    virtual void TakeDamage(engine::Transform& from, int damage) = 0;

    /// Everything that can be hit is a component.
    engine::Transform& Transform() const { return dynamic_cast<const engine::Component&>(*this).GetTransform(); }
};

}  // namespace keyhole::characters
