#pragma once

#include "mechanics/unwired/shatter.h"

namespace keyhole::engine {
class ParticleSystem;
}

namespace keyhole::mechanics {

using Bodies = std::vector<Ref<engine::Rigidbody>>;

/// A blast that fades with distance.
struct Explosion {
    void Fields(engine::FieldVisitor& field);

    float Radius() const { return radius; }
    void Use(engine::Rigidbody& item, Vec3 epicentre) const;

    float force = 10;
    float radius = 5;
    float upwardsModifier = 0;
};

/// Chooses what a blast moves.
class ExplosionPicker : public engine::Component {
public:
    virtual Bodies GetItems(Vec3 position) const = 0;
};

class AreaPicker : public ExplosionPicker {
public:
    void Fields(engine::FieldVisitor& field) override;
    Bodies GetItems(Vec3 position) const override;

    float detectRadius = 5;
    engine::LayerMask detectMask = engine::LayerMask::All();
};

class ShatterPicker : public ExplosionPicker {
public:
    void Fields(engine::FieldVisitor& field) override { field.Required("shatter", shatter); }
    Bodies GetItems(Vec3 /*position*/) const override { return shatter->Parts(); }

    Ref<Shatter> shatter;
};

class ExplosionController : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Explode(Vec3 position);
    /// Hides the effect.
    void Reset();
    /// Zero for none.
    static Vec3 GetVolumeCenter(const Bodies& items);

    bool fromVolumeCenter = false;  ///< The blast comes from the middle of what it moves.
    Ref<engine::ParticleSystem> effect;
    Asset<Explosion> explosion;
    Ref<ExplosionPicker> picker;
};

}  // namespace keyhole::mechanics
