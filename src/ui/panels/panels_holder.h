/*
 * One place to find, show and hide panels, by name or by C++ type. Lookups by name go through the
 * dictionary that Initialize fills, those by type alone through the injected list. The TryGet
 * forms wrap the same lookups.
 */
#pragma once

#include "engine/widgets/sprite.h"
#include "ui/panels/panel.h"

namespace keyhole::ui {

class NewChapterUnlockedPanel;
class SeekPlayProposalPanel;

/// The one registry of panels. A name that no panel has is skipped.
class PanelsHolder : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Inject(engine::Injector& inject) override { inject(_panels); }
    // Has to run after injection and before the first use of a name.
    void Initialize();

    /// Hides every panel first.
    void SwitchPanels(const std::vector<PanelName>& names);
    void ShowPanels(const std::vector<PanelName>& names);
    void HidePanels(const std::vector<PanelName>& names);
    void HideAll();

    /// Each gives none when there is no such panel.
    Panel* GetPanel(PanelName name) const;
    template <class T>
    T* GetConcretePanel(PanelName name) const {
        // Null means either that no panel has the name or that the one found is of another type.
        return dynamic_cast<T*>(GetPanel(name));
    }
    template <class T>
    T* GetConcretePanel() const {
        // The first match in list order wins, and derived types match too: asked for Panel itself,
        // it gives the first one in the list.
        for (Panel* panel : *_panels) {
            if (T* match = dynamic_cast<T*>(panel)) return match;
        }
        return nullptr;
    }
    /// The same lookups, telling whether they found it.
    bool TryGetPanel(PanelName name, Panel*& panel) const { return TryGetConcretePanel(name, panel); }
    template <class T>
    bool TryGetConcretePanel(PanelName name, T*& panel) const {
        // Written on failure as well, so the caller's earlier pointer is replaced by null.
        return (panel = GetConcretePanel<T>(name)) != nullptr;
    }
    template <class T>
    bool TryGetConcretePanel(T*& panel) const {
        return (panel = GetConcretePanel<T>()) != nullptr;
    }

    // The panel destroys itself when touched after its animation, so the result is not for
    // keeping.
    NewChapterUnlockedPanel* CreateNewChapterUnlockedPanel(const engine::Sprite& chapterSprite,
                                                           std::string_view chapterName);
    SeekPlayProposalPanel* CreateSeekPlayProposalPanel();
    engine::Object* CreateDailyRewardsView() { return dailyRewardsView.Instantiate(container); }
    engine::Object* CreateUnlockNewChapterTutorialPanel() {
        return unlockNewChapterTutorialPanel.Instantiate(container);
    }

    Template<NewChapterUnlockedPanel> newChapterUnlockedPanelTemplate;
    Template<SeekPlayProposalPanel> seekPlayProposalPanel;
    Template<> unlockNewChapterTutorialPanel;
    Template<> dailyRewardsView;
    Ref<engine::Transform> container;

private:
    Panels* _panels = nullptr;
    // Holds one panel for each name, the first in the list.
    std::map<PanelName, Ref<Panel>> _panelsDictionary;
};

}  // namespace keyhole::ui
