/*
 * Runs a two-step tutorial as a chain of timer routines. A routine waits, shows a button with its
 * description through the view, then freezes the time scale a frame later. Start begins the chain;
 * NextStep lifts the freeze and either queues the second step or saves completion for the role.
 * Construct has to come before Start and NextStep, because it supplies the view and the role that
 * picks the steps.
 */
#include "mechanics/power_ups/power_ups_tutorial.h"

#include "core/saving/data_saver.h"
#include "mechanics/power_ups/power_ups_data_storage.h"
#include "ui/round/gameplay_select_power_ups_view.h"
#include "ui/timers/countdown_timer.h"

namespace keyhole::mechanics {

namespace {

struct PowerUpTutorialStep {
    PowerUpType Type;
    const char* Description;
    float Duration;  ///< Seconds until the next step.
};

constexpr int kStepCount = 2;
using Steps = std::array<PowerUpTutorialStep, kStepCount>;

constexpr Steps kHunterSteps{{{PowerUpType::XRay, "Use this to see<br>through the walls!", 15},
                              {PowerUpType::RangeAttack, "Use this to get<br>range attack!", 10}}};
constexpr Steps kVictimSteps{{{PowerUpType::AstralStep, "Use this to go<br>through the walls", 10},
                              {PowerUpType::Speed, "Use this to get<br>faster!", 10}}};
constexpr float kStartDelay = 5.1f;
constexpr float kStepGap = 0.02f;

const Steps& StepsOf(characters::UnitRole role) {
    return role == characters::UnitRole::Hunter ? kHunterSteps : kVictimSteps;
}

}  // namespace

void PowerUpsTutorial::Inject(engine::Injector& inject) {
    inject(_powerUpsDataStorage);
    inject.Named("GameplayTimer", _timer);
}

void PowerUpsTutorial::Construct(ui::GameplaySelectPowerUpsView& view, characters::UnitRole role) {
    _view = &view;
    _role = role;
}

void PowerUpsTutorial::Start() {
    _stepIndex = 0;
    _routine = _timer->StartRoutine(ActivateStepAfter(kStartDelay));
    for (const PowerUpTutorialStep& step : StepsOf(_role)) _powerUpsDataStorage->ResetCount(step.Type);
}

void PowerUpsTutorial::ActivateStep() {
    _view->ShowBackgroundWithButton(_stepIndex, StepsOf(_role)[_stepIndex].Description);
}

void PowerUpsTutorial::NextStep() {
    Stop();
    if (_stepIndex == kStepCount - 1) {
        _view->ShowButton(_stepIndex + 1);
        Complete();
    } else {
        // The index is raised after its old value picks the duration: pressing the button of step
        // 0 as a hunter waits 15 + 0.02 seconds, and the routine then shows step 1.
        _routine = _timer->StartRoutine(ActivateStepAfter(StepsOf(_role)[_stepIndex++].Duration + kStepGap));
    }
}

void PowerUpsTutorial::Complete() {
    core::DataSaver::SaveProperty(fmt::format("{}_PowerUpsTutorial_Completed", engine::EnumName(_role)), 1);
}

// Stopping the routine also cancels a freeze that is still a frame away; otherwise time could stop
// again after the scale is restored. The view is checked because Stop may come before Construct.
void PowerUpsTutorial::Stop() {
    Time::SetScale(1);
    _routine.Stop();
    if (_view) _view->HideBackground();
}

void PowerUpsTutorial::VictoryStop() {
    Stop();
    Complete();
}

Routine PowerUpsTutorial::ActivateStepAfter(float delay) {
    co_await NextFrame();
    co_await Seconds(delay);
    ActivateStep();
    co_await NextFrame();
    Time::SetScale(0);
}

}  // namespace keyhole::mechanics
