/*
 * Switches the tutorial's hints on and off by role, with every role but the hunter getting the
 * victim's texts. The camera and movement hints are only hidden here; the controller shows them.
 */
#include "flow/tutorial/tutorial_panel.h"

namespace keyhole::flow {

using characters::UnitRole;

void TutorialPanel::Fields(engine::FieldVisitor& field) {
    field.Required("rotateCameraView", rotateCameraView);
    field.Required("movementView", movementView);
    field.Required("victimStartText", victimStartText);
    field.Required("victimLastTaskText", victimLastTaskText);
    field.Required("hunterStartText", hunterStartText);
    field.Required("hunterLastTaskText", hunterLastTaskText);
}

void TutorialPanel::Show() {
    // Cleared before the panel turns on, so that no hint left from an earlier part appears with
    // it.
    HideHints();
    SetActive(true);
}

void TutorialPanel::Hide() {
    SetActive(false);
    HideHints();
}

void TutorialPanel::ShowStartText(UnitRole role) {
    (role == UnitRole::Hunter ? hunterStartText : victimStartText)->SetActive(true);
}

void TutorialPanel::ShowLastTaskText(UnitRole role) {
    (role == UnitRole::Hunter ? hunterStartText : victimStartText)->SetActive(false);
    (role == UnitRole::Hunter ? hunterLastTaskText : victimLastTaskText)->SetActive(true);
}

// Each hint is dereferenced unchecked, which is why Fields marks all six as required.
void TutorialPanel::HideHints() {
    for (const auto& hint :
         {rotateCameraView, movementView, victimStartText, victimLastTaskText, hunterStartText, hunterLastTaskText}) {
        hint->SetActive(false);
    }
}

}  // namespace keyhole::flow
