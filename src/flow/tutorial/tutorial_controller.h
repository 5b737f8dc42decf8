#pragma once

#include "engine/engine.h"
#include "flow/tutorial/tutorial_info_data_storage.h"

namespace keyhole::core {
class GameInputs;
}

namespace keyhole::engine {
struct AnimatorGraph;
}

namespace keyhole::flow {

class TutorialPanel;
struct ProjectSettings;

/// Knows which tutorial level is due, and leads through its steps: looking, walking, playing.
class TutorialController : public engine::Component {
public:
    enum class Step { RotateCamera, MovePlayer, Play };

    void Fields(engine::FieldVisitor& field) override;
    void Inject(engine::Injector& inject) override { inject(gameInputs, _projectSettings); }
    void Initialize() { _infoDataStorage.Load(parts); }

    bool IsTutorialCompleted() const;
    const std::string& CurrentSceneName() const { return _infoDataStorage.CurrentPart().SceneName; }
    characters::UnitRole CurrentPlayerRole() const { return _infoDataStorage.CurrentPart().Role; }

    /// For each part. `activateEnemies` runs when the last step begins.
    void Construct(TutorialPanel& panel, std::function<void()> activateEnemies);
    /// Begins the step reached so far, which a new part does not reset.
    void EnterStep();
    void NextStep();
    /// Ends the running step, or calls off the one that is about to begin.
    void ExitStep();
    /// Saves the part as done.
    void Complete();
    void NextPart() { _infoDataStorage.NextPart(); }

    Asset<engine::AnimatorGraph> victimsStateMachine;  ///< For the bots of a part that is played as the hunter.
    std::vector<TutorialPartInfo> parts;               ///< In their order; none keeps the one victim level.
    Step stepIndex = Step::RotateCamera;

private:
    void OnDisabled() override { ExitStep(); }

    core::GameInputs* gameInputs = nullptr;
    const ProjectSettings* _projectSettings = nullptr;
    TutorialInfoDataStorage _infoDataStorage;
    Ref<TutorialPanel> _panel;
    Ref<engine::Object> _hint;
    std::function<void()> _activateEnemies;
    Subscription _stepEnd;
    Tween _pause;
};

}  // namespace keyhole::flow
