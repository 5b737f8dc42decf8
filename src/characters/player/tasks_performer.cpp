/*
 * Turns what the tasks report into animator flags and the scanner's material. The scanner's object
 * is shown and hidden by the callbacks that Construct gives to the animator, not by Activate and
 * Deactivate. Until Construct has run, the public calls below do nothing.
 */
#include "characters/player/tasks_performer.h"

#include "characters/body/player_animator.h"
#include "characters/player/scanner.h"

namespace keyhole::characters {

void TasksPerformer::Construct(PlayerAnimator& animator, Scanner& scanner) {
    _animator = &animator;
    _scanner = &scanner;
    animator.SetScannerCallbacks([this] { ShowScanner(); }, [this] { HideScanner(); });
}

void TasksPerformer::Activate() {
    if (!_animator) return;
    _animator->TriggerTakeScanner();
    _animator->SetHasScannerBool(true);
}

void TasksPerformer::Deactivate() {
    if (!_animator) return;
    _animator->TriggerHideScanner();
    _animator->SetHasScannerBool(false);
    _scanner->Deactivate();
}

void TasksPerformer::TurnOnScanning() {
    if (!_animator) return;
    _scanner->Activate();
    _animator->SetIsScanningBool(true);
}

void TasksPerformer::TurnOffScanning() {
    if (!_animator) return;
    _scanner->Deactivate();
    _animator->SetIsScanningBool(false);
}

void TasksPerformer::ShowScanner() {
    _scanner->SetActive(true);
    // Each showing starts with the deactivated material, whichever one the scanner was hidden
    // with.
    _scanner->Deactivate();
}

void TasksPerformer::HideScanner() {
    _scanner->SetActive(false);
}

}  // namespace keyhole::characters
