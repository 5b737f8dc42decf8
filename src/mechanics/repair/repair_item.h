#pragma once

#include "engine/engine.h"

namespace keyhole::characters {
class Player;
}

namespace keyhole::core {
struct GameplayEvents;
class VibrationsController;
}  // namespace keyhole::core

namespace keyhole::engine {
class Renderer;
enum class TriggerInteraction;
}  // namespace keyhole::engine

namespace keyhole::mechanics {

class RepairItemConfig;

/// One of the victims' tasks. It fills while a victim player stands in its zone and aims at a task, drains while they
/// look away, and is lost when they leave. The kinds under kinds/ add their look and sound.
class RepairItem : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Inject(engine::Injector& inject) override;

    /// Takes it out of the round: it ignores the player and loses its outlines.
    void Disable();
    virtual void Finish();

    Vec3 Position() const;
    Vec3 BotPosition() const;
    engine::Transform* UiPoint() const;
    float Progression() const;
    /// Of its renderer, in the world.
    engine::Bounds Bounds() const;

    std::string task;                ///< The label in the task list.
    Ref<engine::Renderer> Renderer;  ///< By default the first on the object or below it.
    bool availableForPlayer = true;
    bool isReserved = false;  ///< A victim bot has chosen it.
    bool IsUsed = false;      ///< It is finished.

protected:
    void OnCreated() override;
    void OnTriggerEntered(engine::Collider& other) override;
    void OnTriggerExited(engine::Collider& other) override;
    /// When the filling begins.
    virtual void PlaySound();
    /// Each frame while the player is in the zone.
    virtual void Process(float /*progression*/) {}

    /// The collider that the middle of the screen points at, if there is one within reach.
    engine::Collider* Aim(engine::TriggerInteraction triggers) const;
    /// The point on the floor one step before the player.
    Vec3 PointAhead() const;
    /// Where collected things fly.
    engine::Transform* HandsCenter() const;

    Ref<characters::Player> Player;  ///< The victim in the zone; a finished item keeps the one who finished it.

private:
    void OnFrame() override;
    void OnDisabled() override;

    bool InViewAngle() const;
    void TryStart();
    void TryProcess();
    void ProcessBack();
    void Interrupt();
    void StopWorkSound();

    core::GameplayEvents* _events = nullptr;
    core::VibrationsController* _vibrations = nullptr;
    Ref<RepairItemConfig> _config;
    float _timeToStart = 0;
    float _timeToActivate = 0;
    bool _isSounding = false;
};

}  // namespace keyhole::mechanics
