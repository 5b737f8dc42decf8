#pragma once

#include "core/pool/pool_effect.h"

namespace keyhole::mechanics {

/// Takes one kind of effect from the pool and puts it somewhere.
class EffectFeedback : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    core::PoolEffect* Execute(engine::Transform* container) const;
    /// `useOriginalRotation` turns it as its template is; none leaves that to `originalRotation`.
    core::PoolEffect* Execute(engine::Transform* container, Vec3 position,
                              std::optional<bool> useOriginalRotation = {}) const;
    core::PoolEffect* Execute(Vec3 position, std::optional<bool> useOriginalRotation = {}) const {
        return Execute(holder, position, useOriginalRotation);
    }

    Template<core::PoolEffect> effect;
    bool originalRotation = false;
    Ref<engine::Transform> holder;
};

/// Shows where the player's catch lands.
class HitFeedback : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    Ref<EffectFeedback> weaponEffect;
    Ref<EffectFeedback> bloodEffect;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Show(engine::Transform& target, Vec3 weapon);
};

}  // namespace keyhole::mechanics
