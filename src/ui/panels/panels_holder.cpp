/*
 * Files the panels by name, then shows and hides them in groups. Initialize enters the injected
 * list into the dictionary that GetPanel reads; before that, lookups by name find nothing, while
 * HideAll already works because it goes by the list.
 */
#include "ui/panels/panels_holder.h"

#include "ui/lobby/new_chapter_unlocked_panel.h"
#include "ui/unwired/small_panels.h"

namespace keyhole::ui {

void PanelsHolder::Fields(engine::FieldVisitor& field) {
    field("newChapterUnlockedPanelTemplate", newChapterUnlockedPanelTemplate);
    field("seekPlayProposalPanel", seekPlayProposalPanel);
    field("unlockNewChapterTutorialPanel", unlockNewChapterTutorialPanel);
    field("dailyRewardsView", dailyRewardsView);
    field("container", container);
}

void PanelsHolder::Initialize() {
    for (const Ref<Panel>& panel : *_panels) {
        // The first panel with a name keeps it, since emplace never overwrites. A later one is
        // logged and neither initialized nor found by name, but HideAll still reaches it.
        if (_panelsDictionary.emplace(panel->Name(), panel).second) {
            engine::Guarded(panel->GetName(), [&panel] { panel->Initialize(); });
        } else {
            Log::Error("{} is a second panel named {}", panel->GetObject().Path(), engine::EnumName(panel->Name()));
        }
    }
}

void PanelsHolder::SwitchPanels(const std::vector<PanelName>& names) {
    // A panel that is up and named again goes through both Hide and Show, so the resets in its
    // overrides run.
    HideAll();
    ShowPanels(names);
}

void PanelsHolder::ShowPanels(const std::vector<PanelName>& names) {
    for (const PanelName name : names) {
        if (Panel* panel = GetPanel(name)) panel->Show();
    }
}

void PanelsHolder::HidePanels(const std::vector<PanelName>& names) {
    for (const PanelName name : names) {
        if (Panel* panel = GetPanel(name)) panel->Hide();
    }
}

void PanelsHolder::HideAll() {
    for (const Ref<Panel>& panel : *_panels) panel->Hide();
}

Panel* PanelsHolder::GetPanel(PanelName name) const {
    const auto found = _panelsDictionary.find(name);
    return found == _panelsDictionary.end() ? nullptr : found->second.Get();
}

NewChapterUnlockedPanel* PanelsHolder::CreateNewChapterUnlockedPanel(const engine::Sprite& chapterSprite,
                                                                     std::string_view chapterName) {
    // Goes under the holder itself, not under the container that the two views created in the
    // header use.
    NewChapterUnlockedPanel* panel = newChapterUnlockedPanelTemplate.Instantiate(&GetTransform());
    panel->Load(chapterSprite, chapterName);
    return panel;
}

SeekPlayProposalPanel* PanelsHolder::CreateSeekPlayProposalPanel() {
    return seekPlayProposalPanel.Instantiate(&GetTransform());
}

}  // namespace keyhole::ui
