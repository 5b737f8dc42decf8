/*
 * Sets up the test victim from the components on its own object and starts its state machine; a
 * separate follower chases a target.
 */
#include "characters/unwired/bot_rig/controller_ai.h"

#include "characters/bots/field_of_view_sensor.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace keyhole::characters {

void SettingsAI::Fields(engine::FieldVisitor& field) {
    field("wanderingChangeDirectionTime", wanderingChangeDirectionTime);
    field("runToHunterDelay", runToHunterDelay);
    field("runToHunterChangeDirectionDelay", runToHunterChangeDirectionDelay);
}

void ControllerAI::Fields(engine::FieldVisitor& field) {
    field("settings", settings);
    field.Required("hunter", hunter);
}

void ControllerAI::OnCreated() {
    Agent = GetComponent<engine::NavMeshAgent>();
    StateMachine = GetComponent<characters::StateMachine>();
    Sensor = GetComponent<FieldOfViewSensor>();
    // Must come last: it enters wandering at once, and that state's first tick already uses the
    // sensor and the agent.
    StateMachine->Initialize(*this, StateMachineStateName::Wandering);
}

void FollowTarget::OnFrame() {
    // Set anew every frame, so the agent keeps up with a moving target.
    Ref(GetComponent<engine::NavMeshAgent>())->SetDestination(target->Position());
}

}  // namespace keyhole::characters
