#pragma once

#include <deque>

#include "core/pool/pool_object.h"

namespace keyhole::engine {
class Renderer;
}

namespace keyhole::characters {

class FootprintPlacer;

/// A mark on the floor that stays for half of `hideDelay`, fades for the other half, and goes back to the pool.
class Footprint : public core::PoolObject {
public:
    void Fields(engine::FieldVisitor& field) override;
    void OnPop() override;
    void OnPush() override;

    void SetColor(Color color);
    /// Only shows it: the fade goes on from the colour that was set.
    void UpdateColor(Color color);
    Color GetColor() const { return _color; }

    float hideDelay = 4;
    Ref<FootprintPlacer> owner;  ///< Who left it; none while it is in the pool.

private:
    void OnObjectCreated() override;
    Routine AnimateColor();

    Ref<engine::Renderer> _renderer;
    Color _color;
};

/// Leaves a trail of footprints behind a bot.
class FootprintPlacer : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Load(Color footprintColor) { color = footprintColor; }
    /// Call it every frame while the bot moves.
    void TryPlace();
    void Place();
    /// Forgets the oldest footprint.
    void Remove();
    /// Takes away what is left of this bot's own trail.
    void Clear();

    float distanceToPlace = 1;
    Template<Footprint> footprintTemplate;
    Color color;

private:
    void OnCreated() override { previousPosition = GetTransform().Position(); }
    bool Owns(const Footprint* footprint) const { return footprint && footprint->owner == this; }

    std::deque<Ref<Footprint>> _footprints;
    Vec3 previousPosition{0};
    float _distanceTraveled = 0;
};

}  // namespace keyhole::characters
