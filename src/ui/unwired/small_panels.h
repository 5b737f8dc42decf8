/*
 * Declares small screens that hold little more than a button or a label, a blackout transition and
 * a fading background. The panels with a start button pass a handler on to it, and the handler
 * decides what happens. TransitionPanel reports its halfway point both to the caller's callback
 * and to the subscribers of OnFade.
 */
#pragma once

#include "ui/buttons/button.h"
#include "ui/panels/panel.h"

namespace keyhole::ui {

class SharedPanel : public Panel {
public:
    void Fields(engine::FieldVisitor& field) override;

    // A level of 7 reads LEVEL 7.
    void UpdateLevel(int level) { levelText->text = fmt::format("LEVEL {}", level); }

    Ref<Label> levelText;
};

class SeekPlayProposalPanel : public Panel {
public:
    void Fields(engine::FieldVisitor& field) override { field.Required("startGameButton", startGameButton); }

    void SetStartGameAction(std::function<void()> action) { startGameButton->SetClickHandler(std::move(action)); }

    Ref<Button> startGameButton;
};

// Does the same job as SeekPlayProposalPanel, but as a plain component with a PlainButton instead
// of a Panel with a Button.
class FirstGameTutorialPanel : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override { field.Required("startGameButton", startGameButton); }

    void SetStartGameAction(std::function<void()> action) { startGameButton->SetClickHandler(std::move(action)); }

    Ref<PlainButton> startGameButton;
};

class DebugPanel : public Panel {};

/// Blacks the screen out and back in.
class TransitionPanel : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    /// The callback runs, and OnFade is raised, halfway through.
    void Show(std::function<void()> blackoutCallback);

    Event<> OnFade;
    Ref<engine::Animator> animator;

private:
    // Owns its copy of the callback, as it is needed after Show has returned.
    Routine Play(std::function<void()> blackoutCallback);
};

class FadeBackground : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    // Returns the running tween, so that the caller can wait for it or cut it short.
    Tween Show();
    void HideByAlpha() { background->SetAlpha(0); }

    float fadeDuration = 0;
    // The alpha at which the fade ends; 1 is fully opaque.
    float targetValue = 1;
    Curve easing;
    Ref<Image> background;
};

}  // namespace keyhole::ui
