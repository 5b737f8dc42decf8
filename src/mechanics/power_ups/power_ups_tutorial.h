#pragma once

#include "characters/units/unit_role.h"
#include "engine/engine.h"

namespace keyhole::ui {
class CountdownTimer;
class GameplaySelectPowerUpsView;
}  // namespace keyhole::ui

namespace keyhole::mechanics {

class PowerUpsDataStorage;

/// Introduces a side's first two power-up buttons, holding the game still for each.
class PowerUpsTutorial {
public:
    void Inject(engine::Injector& inject);

    /// Always, for now: the game does not run this tutorial.
    bool IsCompleted(characters::UnitRole /*role*/) const { return true; }

    void Construct(ui::GameplaySelectPowerUpsView& view, characters::UnitRole role);
    void Start();
    void ActivateStep();
    /// The player pressed the button of the step.
    void NextStep();
    void Complete();

    void Stop();
    void GameOverStop() { Stop(); }
    void VictoryStop();

private:
    Routine ActivateStepAfter(float delay);

    PowerUpsDataStorage* _powerUpsDataStorage = nullptr;
    ui::CountdownTimer* _timer = nullptr;  ///< Only hosts the routine.
    Ref<ui::GameplaySelectPowerUpsView> _view;
    characters::UnitRole _role = characters::UnitRole::Victim;
    int _stepIndex = 0;
    RoutineHandle _routine;
};

}  // namespace keyhole::mechanics
