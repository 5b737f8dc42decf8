/*
 * Drives the rig's agent through its states. The moving states pick a new goal when a timer or the
 * agent says so, and the looking states halt the agent and switch onward once their turn is
 * complete. Directions come from the controller's sensor, timings from its settings.
 */
#include "characters/unwired/bot_rig/states_ai.h"

#include "characters/bots/field_of_view_sensor.h"
#include "characters/bots/states/turning.h"
#include "characters/unwired/bot_rig/controller_ai.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace keyhole::characters {

namespace {

constexpr float kGlanceSeconds = 0.75f;

bool NeedsDirection(const ControllerAI& bot, float& timer) {
    if (!CountDown(timer) && bot.Agent->RemainingDistance() > bot.Agent->stoppingDistance) return false;
    timer = bot.settings.wanderingChangeDirectionTime.Random();
    return true;
}

void GoTo(const ControllerAI& bot, Vec3 position) {
    bot.Agent->SetDestination(position);
    // The looking states leave the agent stopped on exit, so whoever gives it a goal must release
    // it too.
    bot.Agent->isStopped = false;
}

}  // namespace

WanderingStateAI::WanderingStateAI(ControllerAI& controller)
    : StateMachineState(controller), TimeToRunToHunter(controller.settings.runToHunterDelay.Random()) {}

void WanderingStateAI::Enter(StateMachineStateName /*from*/) {
    // Cleared before the tick, which may set it again straight away.
    CanLookAround = false;
    Tick();
}

void WanderingStateAI::Exit(StateMachineStateName to) {
    // A look around is just a pause in wandering, so it keeps the delay; any other way out draws a
    // new one.
    if (to != StateMachineStateName::LookAround) TimeToRunToHunter = Controller.settings.runToHunterDelay.Random();
}

void WanderingStateAI::Tick() {
    if (NeedsDirection(Controller, _changeDirectionTime)) {
        const SensorResult way = Controller.Sensor->Cast(Controller.GetTransform().Forward());
        // Once a cast has reported a chance to look around, it holds until the state is entered
        // again.
        CanLookAround |= way.CanLookAround;
        GoTo(Controller, way.TargetPosition);
    }
    TryChangeState();
}

void RunFromHunterStateAI::Tick() {
    if (!NeedsDirection(Controller, _changeDirectionTime)) return;
    // From the hunter towards the bot, along the ground. A hunter at the origin and a bot at (3,
    // 2, 4) give (0.6, 0, 0.8).
    const Vec3 away =
        engine::Normalized(engine::Flat(Controller.GetTransform().Position() - Controller.hunter->Position()));
    GoTo(Controller, Controller.Sensor->Cast(away, FieldOfViewSensor::SelectClosestToForward).TargetPosition);
}

void RunToHunterStateAI::Enter(StateMachineStateName /*from*/) {
    Controller.Agent->isStopped = false;
    // Makes the next tick set a goal at once, instead of sitting out what was left from the last
    // visit.
    _changeDirectionTime = 0;
}

void RunToHunterStateAI::Tick() {
    if (!CountDown(_changeDirectionTime)) return;
    GoTo(Controller, Controller.hunter->Position());
    _changeDirectionTime = Controller.settings.runToHunterChangeDirectionDelay;
}

void LookBackCheckHunterStateAI::Enter(StateMachineStateName /*from*/) {
    Controller.Agent->isStopped = true;
    // The choice is made when the glances end, by where the hunter is then and not at the start.
    _glances = turning::LookBack(Controller.GetTransform(), kGlanceSeconds).OnComplete([bot = Ref(&Controller)] {
        bot->StateMachine->Switch(bot->Sensor->IsHunterInRadius() ? StateMachineStateName::RunFromHunter
                                                                  : StateMachineStateName::Wandering);
    });
}

void LookAroundStateAI::Enter(StateMachineStateName /*from*/) {
    Controller.Agent->isStopped = true;
    const auto wander = [machine = Controller.StateMachine] { machine->Switch(StateMachineStateName::Wandering); };
    if (Controller.Sensor->CheckLookAround().empty())
        _turn = turning::TurnOnTheSpot(Controller.GetTransform()).OnComplete(wander);
    _rotation = Controller.StartRoutine(turning::LookAround(&Controller.GetTransform(), {}, wander));
}

void LookAroundStateAI::Exit(StateMachineStateName /*to*/) {
    // Both are ended here, so that neither goes on turning the body in the next state.
    _turn.Kill();
    _rotation.Stop();
}

}  // namespace keyhole::characters
