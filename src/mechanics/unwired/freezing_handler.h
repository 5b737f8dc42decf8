#pragma once

#include "engine/engine.h"
#include "mechanics/power_ups/power_up_type.h"

namespace keyhole::characters {
class Enemy;
class Player;
class Unit;
}  // namespace keyhole::characters

namespace keyhole::mechanics {

/// A zone that follows the player, and thaws the frozen bots that leave it.
class FreezingHandler : public engine::Component {
public:
    void Setup(characters::Unit& unit, float slowDownSpeedModifier);
    /// Gives the frozen bots their speed back.
    void RevertAll();

private:
    void OnLateFrame() override;
    void OnTriggerExited(engine::Collider& other) override;

    Ref<characters::Player> _player;
    std::vector<Ref<characters::Enemy>> _frozenEnemies;
    float _slowDownSpeedModifier = 1;
};

/// Marks a place in a level for one power-up of each side.
class PowerUpPoint : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    PowerUpType hunterType = PowerUpType::XRay;
    PowerUpType victimType = PowerUpType::Speed;
};

}  // namespace keyhole::mechanics
