/*
 * Runs configured lists of actions on scene objects: in a frame, first those of the bindings whose
 * key was pressed, in list order, then the ones that run every frame.
 */
#include "ui/developer/method_runner.h"

#include "engine/widgets/widgets.h"

namespace keyhole::ui {

void SceneAction::Invoke() const {
    // An action without a target does nothing, whatever its kind.
    if (!target) return;
    switch (action) {
        case Kind::Show: return target->SetActive(true);
        case Kind::Hide: return target->SetActive(false);
        case Kind::Toggle: return target->SetActive(!target->IsActiveSelf());
        case Kind::Click: return Ref(target->GetComponent<PlainButton>())->Clicked.Raise();
    }
}

void MethodRunner::OnFrame() {
    for (const KeyMethodPair& binding : bindings) {
        if (engine::GetInput().WasPressed(binding.activationKey)) {
            std::ranges::for_each(binding.method, &SceneAction::Invoke);
        }
    }
    std::ranges::for_each(updateMethod, &SceneAction::Invoke);
}

}  // namespace keyhole::ui
