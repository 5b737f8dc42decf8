#pragma once

#include "mechanics/power_ups/power_up.h"

namespace keyhole::core {
class PoolEffect;
}

namespace keyhole::engine {
class Material;
}

namespace keyhole::mechanics {

class SpeedPowerUp : public PowerUp {
public:
    void Fields(engine::FieldVisitor& field) override;

    float speedMultiplier = 1;

private:
    void Apply(characters::Unit& unit) override;
    void Revert(characters::Unit& unit) override;
};

/// Walking through the inner walls, which turn see-through. The Q key applies it without a timer, to try levels out.
class AstralStepPowerUp : public PowerUp {
public:
    void Fields(engine::FieldVisitor& field) override;

    std::vector<Asset<engine::Material>> innerWallsMaterials;

private:
    void Apply(characters::Unit& unit) override;
    void Revert(characters::Unit& unit) override;
    void OnFrame() override;
    void OnDisabled() override;

    Ref<characters::Unit> _ghost;
    std::vector<Color> _defaultWallColors;
};

/// Outlines the living victims through walls.
class XRayPowerUp : public PowerUp {
    void Apply(characters::Unit& unit) override;
    void Revert(characters::Unit& unit) override;
};

class InvisibilityPowerUp : public PowerUp {
    void Apply(characters::Unit& unit) override;
    void Revert(characters::Unit& unit) override;
};

/// Freezes the bots of the other side.
class FreezingPowerUp : public PowerUp {
public:
    void Fields(engine::FieldVisitor& field) override;

    Template<core::PoolEffect> continuousSnowEffect;

private:
    void Apply(characters::Unit& unit) override;
    void Revert(characters::Unit& unit) override;

    std::vector<Ref<core::PoolEffect>> _effects;
};

/// Gives the hunter its long reach.
class RangeAttackPowerUp : public PowerUp {
    void Apply(characters::Unit& unit) override;
    void Revert(characters::Unit& unit) override;
};

}  // namespace keyhole::mechanics
