#pragma once

#include "characters/units/unit_role.h"
#include "engine/engine.h"
#include "engine/widgets/widgets.h"
#include "flow/results/configure_result_data.h"

namespace keyhole::meta {
class UnlockItemView;
}

namespace keyhole::ui {

class LockUnlockItemView;
class TasksResultsView;

/// A text that can pulse when it changes.
class SimpleCounterView : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override { field.Required("valueText", valueText); }

    void UpdateValue(std::string text) { valueText->text = std::move(text); }
    void UpdateValueAnimated(std::string text);
    void Animate();

    Ref<Label> valueText;

private:
    Tween _animation;
};

/// What a result screen shows for one side alone.
struct GameResultRewardComponents {
    void Fields(engine::FieldVisitor& field);
    void SetShown(bool shown) const;

    Ref<engine::Object> title;
    Ref<TasksResultsView> tasksResults;
    Ref<LockUnlockItemView> additionalRewardKey;  ///< Optional.
};

/// The card of a result screen: tasks, key, coins and the progress toward a skin.
class GameResultRewardView : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Initialize();

    /// Each shows that side's title and tasks in place of the other's, and the level key if it was won before.
    void SwitchToHunterComponents(const flow::ConfigureResultData& data) { SwitchTo(hunterComponents, data); }
    void SwitchToVictimComponents(const flow::ConfigureResultData& data);
    void HideComponents();

    /// The coins' text, without and with a pulse.
    void Load(std::string text) { coinsCounter->UpdateValue(std::move(text)); }
    void UpdateCoinsCount(std::string text) { coinsCounter->UpdateValueAnimated(std::move(text)); }
    Tween UnlockLevelPassedKeyByAnimation();
    Tween UnlockAdditionalGoalKeyByAnimation(characters::UnitRole role);

    void LoadSkinWithProgression(const Sprite& fill, const Sprite& background, float fillAmount);
    void ShowSkinView();
    void HideSkinView();
    void ShowSkinContainer() { SetSkinContainerShown(true); }
    void HideSkinContainer() { SetSkinContainerShown(false); }

    Ref<LockUnlockItemView> levelPassedKeys;
    Ref<SimpleCounterView> coinsCounter;
    GameResultRewardComponents hunterComponents;
    GameResultRewardComponents victimComponents;
    Ref<engine::Object> skinContainer;
    Ref<engine::Object> skinSeparateLine;
    Ref<meta::UnlockItemView> skinView;

private:
    void SwitchTo(const GameResultRewardComponents& side, const flow::ConfigureResultData& data);
    void SetSkinContainerShown(bool shown);
};

}  // namespace keyhole::ui
