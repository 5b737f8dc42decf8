#pragma once

#include "engine/engine.h"

namespace keyhole::ui {

enum class PanelName {
    Menu,
    Game,
    GameOver,
    Victory,
    Shared,
    StartGame,
    UnlockNewItem,
    TimeIsUpGameOver,
    LockedChapter,
    TutorialVictory,
    Notifications,
};

/// Makes its object, which carries a CanvasGroup, ignore touches while it stays visible.
class ViewInteractionBlocker : public engine::Component {
public:
    void Lock() { SetLocked(true); }
    void Unlock() { SetLocked(false); }
    bool IsLocked() const;

private:
    void SetLocked(bool locked);
};

/// A full-screen panel that the PanelsHolder shows and hides by name. Neither changes its lock.
class Panel : public ViewInteractionBlocker {
public:
    void Fields(engine::FieldVisitor& field) override { field.Required("name", name); }

    PanelName Name() const { return name; }

    virtual void Initialize() {}
    virtual void Show() { SetActive(true); }
    virtual void Hide() { SetActive(false); }

    PanelName name = PanelName::Menu;

protected:
    /// Of every coin and key counter on the panel, shown or not.
    void InitializeCounters();
};

/// Every panel, in the designer's order; bound as one service.
using Panels = std::vector<Ref<Panel>>;

}  // namespace keyhole::ui
