#pragma once

#include "core/values/ranges.h"
#include "mechanics/unwired/shatter.h"

namespace keyhole::mechanics {

/// Throws a shatter's pieces away from a centre, each with a strength of its own.
struct DirectedPush {
    void Fields(engine::FieldVisitor& field);

    /// Lets the pieces go, and pushes them.
    void Push(Shatter& shatter, Vec3 centre, bool withTorque = true) const;

    core::FloatRange force{4, 7};
    core::FloatRange torque{0, 5};
    float radius = 5;
    float upwardsModifier = 0;
    float directionModifier = 0;  ///< How far all pieces share the direction from the centre to the shatter.
};

struct ManualExplosion : DirectedPush {
    void Fields(engine::FieldVisitor& field);

    /// Jumbles the pieces now, and pushes them in the next frame.
    void Explode(Shatter& shatter, Vec3 centre) const;

    float maxInitialRotation = 0;
};

class ShatterManualExplosion : public engine::Component, public DirectedPush {
public:
    void Fields(engine::FieldVisitor& field) override { DirectedPush::Fields(field); }

    void Explode(Shatter& shatter, Vec3 centre) const { Push(shatter, centre); }
    /// Without spin.
    void Explode2(Shatter& shatter, Vec3 centre) const { Push(shatter, centre, false); }
};

class ShatterExplosion : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override { field.Required("manualExplosion", manualExplosion); }

    void Explode(Shatter& shatter, Vec3 centre) const { manualExplosion->Explode(shatter, centre); }

    Asset<ManualExplosion> manualExplosion;
};

/// Blows up the shatters of a scene, for tuning an explosion.
class TestExplosion : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Explode() const;
    void Reset() const;

    Ref<engine::Transform> center;
    std::vector<Ref<Shatter>> shatters;
    Ref<ShatterExplosion> shatterExplosion;
};

}  // namespace keyhole::mechanics
