#pragma once

#include "engine/engine.h"

namespace keyhole::characters {

class PlayerAnimator;
class Scanner;

/// Shows the victim at work: the tasks tell it what the player does, and it drives the hands and their scanner.
class TasksPerformer : public engine::Component {
public:
    void Construct(PlayerAnimator& animator, Scanner& scanner);

    /// The player came to a task: the scanner is taken out.
    void Activate();
    /// The player left the task or finished it.
    void Deactivate();
    /// The player aims at the task, or no longer does.
    void TurnOnScanning();
    void TurnOffScanning();

private:
    void ShowScanner();
    void HideScanner();

    Ref<PlayerAnimator> _animator;
    Ref<Scanner> _scanner;
};

}  // namespace keyhole::characters
