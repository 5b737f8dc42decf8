#pragma once

#include "characters/units/unit_role.h"
#include "engine/engine.h"

namespace keyhole::flow {

/// The tutorial's hints, laid over the round's screen.
class TutorialPanel : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    /// Shows the panel with no hint on it.
    void Show();
    void Hide();
    void ShowStartText(characters::UnitRole role);
    /// It takes the start text's place.
    void ShowLastTaskText(characters::UnitRole role);

    Ref<engine::Object> rotateCameraView;
    Ref<engine::Object> movementView;
    Ref<engine::Object> victimStartText;
    Ref<engine::Object> victimLastTaskText;
    Ref<engine::Object> hunterStartText;
    Ref<engine::Object> hunterLastTaskText;

private:
    void HideHints();
};

}  // namespace keyhole::flow
