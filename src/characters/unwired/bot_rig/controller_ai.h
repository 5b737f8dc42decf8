#pragma once

#include "characters/unwired/bot_rig/state_machine.h"
#include "core/values/ranges.h"

namespace keyhole::engine {
class NavMeshAgent;
}

namespace keyhole::characters {

class FieldOfViewSensor;

struct SettingsAI {
    void Fields(engine::FieldVisitor& field);

    core::FloatRange wanderingChangeDirectionTime{1, 2};
    core::FloatRange runToHunterDelay{10, 20};
    float runToHunterChangeDirectionDelay = 1;
};

/// A bare victim for trying out behaviour, as in scenes/BotRig. It begins by wandering.
class ControllerAI : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    SettingsAI settings;
    Ref<engine::Transform> hunter;

    Ref<engine::NavMeshAgent> Agent;
    Ref<characters::StateMachine> StateMachine;
    Ref<FieldOfViewSensor> Sensor;

private:
    void OnCreated() override;
};

/// Sends the agent beside it after a target.
class FollowTarget : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override { field.Required("target", target); }

    Ref<engine::Transform> target;

private:
    void OnFrame() override;
};

}  // namespace keyhole::characters
