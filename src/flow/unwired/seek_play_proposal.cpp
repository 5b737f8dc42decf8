/*
 * Offers a round as the hunter in return for a video, once a chapter is finished. TryActivate
 * opens the panel, whose start button asks the reward to run; the reward locks the panel while the
 * video is started and hides it whether the video is rewarded or skipped. Hiding saves the
 * chapter's index, which stops a second offer.
 */
#include "flow/unwired/seek_play_proposal.h"

#include "core/saving/data_saver.h"
#include "flow/progress/chapters_levels_data_holder.h"
#include "flow/states/game_states_manager.h"
#include "flow/states/menu_state.h"
#include "ui/panels/panels_holder.h"
#include "ui/unwired/small_panels.h"

namespace keyhole::flow {

namespace {

// Stands for no answer yet, both as the default for an absent save and as the cleared value;
// chapter indexes start at 0.
constexpr int kNoChapter = -1;

}  // namespace

void SeekPlayAdReward::StartShowVideoAction() {
    proposal->Lock();
}

void SeekPlayAdReward::GetReward() {
    _states->GetState<MenuState>(GameStateName::Menu)->LoadMenuLevel(characters::UnitRole::Hunter);
    proposal->Hide();
}

void SeekPlayAdReward::SkipReward() {
    proposal->Hide();
}

SeekPlayProposal::SeekPlayProposal(ui::PanelsHolder& panels, SeekPlayAdReward& reward,
                                   const ChaptersLevelsDataHolder& progress)
    : _panels(panels), _reward(reward), _progress(progress) {
    // The link runs both ways: the reward needs its proposal to lock and hide the panel, so it
    // must be set before the reward can run.
    _reward.proposal = this;
}

bool SeekPlayProposal::TryActivate() {
    if (IsCurrentChapterProposalCompleted() || !_progress.IsChapterJustFinished()) return false;
    _panel = _panels.CreateSeekPlayProposalPanel();
    // Captures the reward itself rather than the proposal, so the reward has to outlive the panel.
    _panel->SetStartGameAction([&reward = _reward] { reward.TryGetReward(); });
    _panel->Unlock();
    return true;
}

void SeekPlayProposal::Lock() const {
    _panel->Lock();
}

void SeekPlayProposal::Hide() {
    if (_panel) _panel->GetObject().Destroy();
    Complete();
}

void SeekPlayProposal::Complete() const {
    // One index is kept, not a list: after an answer for chapter 2, an answer for chapter 3
    // overwrites it.
    core::DataSaver::SaveProperty(SaveKey, _progress.CurrentChapterIndex());
}

void SeekPlayProposal::ClearSaving() {
    core::DataSaver::SaveProperty(SaveKey, kNoChapter);
}

bool SeekPlayProposal::IsCurrentChapterProposalCompleted() const {
    return core::DataSaver::GetIntProperty(SaveKey, kNoChapter) == _progress.CurrentChapterIndex();
}

}  // namespace keyhole::flow
