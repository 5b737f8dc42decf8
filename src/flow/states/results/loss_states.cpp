/*
 * Shows a lost round in two variants. Each wires its panel and its offer once in Initialize; on
 * Enter it poses the player, waits for the screen delay and then fills the panel. GameOverState
 * reports the loss at once, while TimeIsUpGameOverState waits until it is left, because its offer
 * can send the player back into play. Both clean up through ClearLoss, which also cancels what is
 * still waiting.
 */
#include "flow/states/results/loss_states.h"

#include "characters/body/ragdoll_controller.h"
#include "characters/effects/post_processing_controller.h"
#include "characters/player/player.h"
#include "characters/player/player_presentation.h"
#include "core/audio/audio_controller.h"
#include "engine/physics/rigidbody.h"
#include "flow/cameras/cameras_switcher.h"
#include "flow/keys/victory_keys_accrue.h"
#include "flow/levels/gameplay_level_info.h"
#include "flow/levels/levels_manager.h"
#include "flow/progress/chapters_levels_data_holder.h"
#include "flow/results/game_result_player_setup.h"
#include "flow/results/result_panel_configurator.h"
#include "flow/rewards/result_screen_offers.h"
#include "flow/round/players_holder.h"
#include "flow/states/game_states_manager.h"
#include "meta/analytics/analytics_service.h"
#include "ui/panels/panels_holder.h"
#include "ui/results/result_panels.h"

namespace keyhole::flow {

namespace {

// Seconds from the end of the coins' flight to the lobby; the key's delay below is the wait after
// a rewarded key.
constexpr float kAfterCoinsDelay = 0.1f;
constexpr float kAfterKeyDelay = 0.5f;

}  // namespace

void LossState::Inject(engine::Injector& inject) {
    ResultState::Inject(inject);
    inject(_cameras);
}

ui::ResultPanel& LossState::Screen() const {
    return *_panel;
}

// Call it from Initialize, after Inject: Offer() dereferences an injected pointer, and Screen()
// has no panel to return before this.
void LossState::UsePanel(ui::LossPanel* panel, std::function<void()> rewarded) {
    _panel = panel;
    _panel->SetMenuButtonCallback([this] { GetTasksRewardAndBackToLobbyDelayed(); });
    _panel->SetRewardButtonCallback([this] { TryTakeOffer(); });
    Offer().LoadCallbacks(std::move(rewarded), [] {});
}

void LossState::ShowScreen() {
    // A loss awards neither of these two keys, so each shows as received only if it was picked up
    // in an earlier round. With the role's key picked and the result's not, the screen shows
    // Received and None.
    const auto earlier = [this](KeyRewardPlacement placement) {
        const bool isPicked = _progress->CurrentLevelKeysPicked()[ChaptersLevelsDataHolder::GetKeyIndex(placement)];
        return isPicked ? LevelKeyInfo::Received : LevelKeyInfo::None;
    };
    ConfigureResultData data = CreateConfigureResultData();
    data.RoleKeyInfo = earlier(ToKeyRewardPlacement(_player->role));
    data.AdditionalGoalKeyInfo = earlier(KeyRewardPlacement::Result);
    NoteGroundKeys(data, *_progress);

    _panels->SwitchPanels({_panel->Name()});
    _configurator->Configure(*_panel, data);
}

void LossState::GetTasksRewardAndBackToLobbyDelayed() {
    if (!TryLeave()) return;
    // With no coins there is nothing to animate, so the lobby opens at once. With 30, they fly
    // first and the lobby follows 0.1 seconds after they land.
    if (_configurator->CoinsForLevel <= 0) {
        Manager->ToLobby();
    } else {
        FlyTaskCoinsAndLeave(*_panel->noThanksCoinsAnimationPoints, kAfterCoinsDelay);
    }
}

void LossState::ClearLoss() {
    // Comes first, so that a screen or a return to the lobby still waiting on its delay cannot
    // fire after the state has been left.
    tween::KillAll();
    // Covers the cameras of both variants, whichever of them was used.
    _cameras->HideCameras({CameraName::GameOver, CameraName::PlayerDeath});
    ClearStage();
}

void GameOverState::Inject(engine::Injector& inject) {
    LossState::Inject(inject);
    inject(_keyReward);
}

void GameOverState::Initialize(GameStatesManager& manager) {
    LossState::Initialize(manager);
    UsePanel(_panels->GetConcretePanel<ui::GameOverPanel>(ui::PanelName::GameOver),
             [this] { BackToLobbyDelayed(kAfterKeyDelay); });
}

ResultScreenOffer& GameOverState::Offer() const {
    return *_keyReward;
}

void GameOverState::Enter(GameState* /*from*/) {
    // Sent on entry, as no offer on this screen resumes the round.
    _analytics->TrackFinishLevelProgression(meta::GameResult::Lose);
    _postProcessing->ActivateDeath();
    core::AudioController::Instance->PlayOneShot(core::AudioType::Lose);
    UpdateSkinView(false);
    ConfigureAndShowPlayerPresentation();
    tween::After(this, kScreenDelay, [this] {
        Screen().Unlock();
        ShowScreen();
    });
}

void GameOverState::ConfigureAndShowPlayerPresentation() const {
    _stage->Place(_player->GetTransform(), _player->role);
    // A hunter who loses is posed and seen from the front; a victim is knocked over by the one who
    // caught it.
    if (IsSeeking()) {
        _presentation->Lose();
        _stage->ShowFromTheFront();
    } else {
        KnockOver();
    }
}

void GameOverState::KnockOver() const {
    const Ref<characters::Unit> hunter = _levels->CurrentLevel->playersHolder->Hunter;
    // The push points from the hunter to the player, and normalizing makes it independent of their
    // distance: an offset of (3, 0, 4) becomes (0.6, 0, 0.8).
    _presentation->Push(engine::Normalized(_player->GetTransform().Position() - hunter->GetTransform().Position()));
    // The one who caught it stands behind it, in the same picture.
    _presentation->FrameWith(&hunter->GetTransform());
    // The target is set before the switch, so the camera does not start out on an old one.
    Ref(_cameras->GetCamera(CameraName::PlayerDeath))->lookAt = _presentation->cameraFramePoint;
    _cameras->Switch(CameraName::PlayerDeath);
}

void GameOverState::Exit(GameState& /*to*/) {
    ClearLoss();
    FinishLevel("game_over_level_finished");
}

void TimeIsUpGameOverState::Inject(engine::Injector& inject) {
    LossState::Inject(inject);
    inject(_continueReward);
}

void TimeIsUpGameOverState::Initialize(GameStatesManager& manager) {
    LossState::Initialize(manager);
    // Taking this offer resumes the round with extra seconds instead of leaving for the lobby.
    UsePanel(_panels->GetConcretePanel<ui::TimeIsUpPanel>(ui::PanelName::TimeIsUpGameOver),
             [this] { Manager->ContinueGameplay(); });
}

ResultScreenOffer& TimeIsUpGameOverState::Offer() const {
    return *_continueReward;
}

void TimeIsUpGameOverState::Enter(GameState* /*from*/) {
    _postProcessing->ActivateDeath();
    ConfigureAndShowPlayerPresentation();
    tween::After(this, kScreenDelay, [this] { ShowScreen(); });
    UpdateSkinView(false);
}

void TimeIsUpGameOverState::ConfigureAndShowPlayerPresentation() const {
    _stage->Place(_player->GetTransform(), _player->role);
    _presentation->Lose();
    _presentation->RotateToFreeDirection();
    // For a hunter the camera looks at the presentation itself, for a victim at its separate look
    // point.
    _stage->SetupAndShowCamera(CameraName::GameOver, _presentation->cameraFollowPoint,
                               IsSeeking() ? &_presentation->GetTransform() : _presentation->cameraLookPoint.Get());
}

void TimeIsUpGameOverState::Exit(GameState& to) {
    ClearLoss();
    // The round goes on, so it is neither reported as lost nor counted as finished. Its later end
    // does that, and doing it here as well would count the level twice.
    if (to.Name() == GameStateName::ContinueGameplay) return;
    _analytics->TrackFinishLevelProgression(meta::GameResult::Lose);
    FinishLevel("time_is_up_level_finished");
}

}  // namespace keyhole::flow
