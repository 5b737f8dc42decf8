/*
 * Leads the player through looking, walking and playing, one hint at a time. EnterStep shows a
 * hint and listens for the input that ends the step; NextStep clears both and enters the following
 * step after a pause. Construct must come first, as the steps use its panel and callback.
 */
#include "flow/tutorial/tutorial_controller.h"

#include "core/input/game_inputs.h"
#include "core/input/input_handler.h"
#include "engine/animation/animator_graph.h"
#include "engine/widgets/controls/joystick.h"
#include "flow/composition/project_settings.h"
#include "flow/tutorial/tutorial_panel.h"

namespace keyhole::flow {

namespace {

constexpr float kPauseBetweenSteps = 0.5f;

}  // namespace

void TutorialController::Fields(engine::FieldVisitor& field) {
    field("victimsStateMachine", victimsStateMachine);
    field("parts", parts);
}

bool TutorialController::IsTutorialCompleted() const {
    // The project setting overrides the saved parts.
    return _projectSettings->isTutorialCompleted || !_infoDataStorage.HasPartsToComplete();
}

void TutorialController::Construct(TutorialPanel& panel, std::function<void()> activateEnemies) {
    _panel = &panel;
    _activateEnemies = std::move(activateEnemies);
}

void TutorialController::EnterStep() {
    switch (stepIndex) {
        case Step::RotateCamera:
            _hint = _panel->rotateCameraView;
            gameInputs->ShowRotationJoystick();
            _stepEnd = gameInputs->rotationInputView->DragCallback.Subscribe([this] { NextStep(); });
            break;
        case Step::MovePlayer:
            _hint = _panel->movementView;
            gameInputs->ShowMoveInvisibleJoystick();
            // The dispatcher speaks for the keys as well as for the stick.
            _stepEnd = core::InputHandler::OnDrag.Subscribe([this](const core::InputResult& result) {
                // A drag without movement, such as a stick back at its centre, does not end the
                // step.
                if (result.MovementDirection != Vec2(0)) NextStep();
            });
            break;
        case Step::Play: _activateEnemies(); break;
    }
    if (_hint) _hint->SetActive(true);
}

void TutorialController::NextStep() {
    if (stepIndex == Step::Play) return;
    // Drops the subscription at once, so that further dragging during the pause cannot skip a
    // step.
    ExitStep();
    stepIndex = stepIndex == Step::RotateCamera ? Step::MovePlayer : Step::Play;
    _pause = tween::After(this, kPauseBetweenSteps, [this] { EnterStep(); });
}

void TutorialController::ExitStep() {
    // Either the pause or the subscription may be live, so both are ended. stepIndex stays as it
    // is.
    _pause.Kill();
    _stepEnd.Dispose();
    if (_hint) _hint->SetActive(false);
    _hint = nullptr;
}

void TutorialController::Complete() {
    gameInputs->HideMoveInvisibleJoystick();
    _infoDataStorage.SavePartCompleted();
}

}  // namespace keyhole::flow
