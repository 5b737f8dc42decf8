#pragma once

#include "engine/widgets/controls/text_field.h"
#include "engine/widgets/widgets.h"
#include "meta/cheats/level_jump.h"

namespace keyhole::flow {
class ChaptersLevelsDataHolder;
class LevelsManager;
}  // namespace keyhole::flow

namespace keyhole::ui {

/// Steps to a level's number or takes it typed, and loads that level on the side played last, open or not.
class LevelSelect : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Inject(engine::Injector& inject) override;

    /// These two wrap around.
    void Next();
    void Previous();
    void LevelNumberChanged(const std::string& value);
    void Load();

    Ref<Label> levelNumber;
    Ref<Label> levelName;
    Ref<engine::TextField> levelNumberInput;
    Ref<PlainButton> nextButton;
    Ref<PlainButton> previousButton;
    Ref<PlainButton> loadButton;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Show(int level);
    /// The chapter of the level that is shown, and its place there.
    std::pair<int, int> Indices() const;

    flow::LevelsManager* _levelsManager = nullptr;
    flow::ChaptersLevelsDataHolder* _progress = nullptr;
    meta::LevelJump _jump;
    int _level = 1;
};

}  // namespace keyhole::ui
