#pragma once

#include "flow/rewards/ad_reward.h"

namespace keyhole::ui {
class PanelsHolder;
class SeekPlayProposalPanel;
}  // namespace keyhole::ui

namespace keyhole::flow {

class ChaptersLevelsDataHolder;
class GameStatesManager;
class SeekPlayProposal;

/// A round as the hunter.
class SeekPlayAdReward : public AdReward {
public:
    void Inject(engine::Injector& inject) override { inject(AdvertisingService, _states); }
    std::string_view Placement() const override { return "start_seek_gameplay"; }

    Ref<SeekPlayProposal> proposal;

private:
    void StartShowVideoAction() override;
    void GetReward() override;
    void SkipReward() override;

    GameStatesManager* _states = nullptr;
};

/// Suggests the hunter's side, once for each chapter that has just been finished.
class SeekPlayProposal : public engine::Referable {
public:
    static constexpr std::string_view SaveKey = "SeekPlayProposalKey";

    SeekPlayProposal(ui::PanelsHolder& panels, SeekPlayAdReward& reward, const ChaptersLevelsDataHolder& progress);

    bool TryActivate();
    void Lock() const;
    /// Also counts as an answer for this chapter.
    void Hide();
    void Complete() const;
    static void ClearSaving();
    bool IsCurrentChapterProposalCompleted() const;

private:
    ui::PanelsHolder& _panels;
    SeekPlayAdReward& _reward;
    const ChaptersLevelsDataHolder& _progress;
    Ref<ui::SeekPlayProposalPanel> _panel;
};

}  // namespace keyhole::flow
