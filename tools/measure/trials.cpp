/*
 * Runs a game through its lobby and levels and condenses the frame times into figures. Each
 * measurement builds its own TimedGame, waits for the lobby, and only then loads levels, because
 * LoadLevel goes through the menu state. FramesWhile drives the waiting parts frame by frame, and
 * PlayRound drives the round with the test player. Failures to get on surface as DriveError.
 */
#include "measure/trials.h"

#include "drive/autoplay/rounds.h"
#include "drive/test_player.h"
#include "engine/render/graphics.h"
#include "flow/states/game_states_manager.h"
#include "flow/states/menu_state.h"

namespace keyhole::measure {

namespace {

using drive::CurrentStateName;

constexpr double kFrameMilliseconds = 1000.0 / 60;
constexpr int kMostFrames = 5000;
constexpr int kFramesInChapter = 40;
constexpr int kQuads = 101;
constexpr int kFramesInLevel = 5;

bool IsBooting() {
    return engine::GetWorld().GetScenes().All().size() > 1 || CurrentStateName() != "Menu";
}

/// Runs frames, at least one, while the condition holds, and gives the time of each.
std::vector<double> FramesWhile(TimedGame& game, const std::function<bool()>& condition) {
    std::vector<double> times;
    do {
        // A condition that never clears ends in an error once 5001 frames have run, where the loop
        // would otherwise hang.
        if (times.size() > kMostFrames) throw drive::DriveError(fmt::format("stuck in {}", CurrentStateName()));
        times.push_back(game.Frame());
    } while (condition());
    return times;
}

/// Gives the time on a screen that shows 60 frames a second.
double ReachLobby(TimedGame& game) {
    const auto isUnready = [] { return CurrentStateName() != "Menu" || engine::GetGraphics().IsPreparing(); };
    double time = game.StartTime();
    // A frame cannot show for less than one refresh, so 4 ms counts as 16.7 while 30 ms counts in
    // full.
    for (const double frame : FramesWhile(game, isUnready)) time += std::max(frame, kFrameMilliseconds);
    return time;
}

double LoadLevel(TimedGame& game, int level) {
    // Chapter and place in it both count from zero: with five levels to a chapter, level 7 becomes
    // chapter 1, place 1.
    flow::GameStatesManager::Instance->GetState<flow::MenuState>(flow::GameStateName::Menu)
        ->LoadLevel(characters::UnitRole::Victim, (level - 1) / drive::kLevelsInChapter,
                    (level - 1) % drive::kLevelsInChapter);
    if (CurrentStateName() != "LoadLevel") throw drive::DriveError(fmt::format("there is no level {}", level));
    double time = 0;
    const auto isHidden = [] { return CurrentStateName() == "LoadLevel" || engine::GetGraphics().isCovered(); };
    // Unlike in ReachLobby, the frames are summed as they are, with no refresh to wait for.
    for (const double frame : FramesWhile(game, isHidden)) time += frame;
    return time;
}

void PlayRound(TimedGame& game, int drawEvery, LevelFigures& figures) {
    if (CurrentStateName() == "StartGamePowerUpsSelection") game.GetDriver().Tap("Skip");
    game.GetDriver().Until("StartHideGameplay", 10);
    const auto player = drive::MakeTestPlayer();
    std::vector<double> simulating, drawing, drawnFrames;
    for (int frame = 0; frame < kMostFrames && CurrentStateName().ends_with("Gameplay"); ++frame) {
        player->Play();
        simulating.push_back(game.Simulate());
        // Every frame is simulated but only each drawEvery-th is drawn. Frame 0 is always among
        // them, so a round that runs at all leaves something in the drawing lists, which the
        // maximum below needs.
        if (frame % drawEvery != 0) continue;
        drawing.push_back(game.Draw());
        drawnFrames.push_back(simulating.back() + drawing.back());
    }
    figures.simulation = drive::Percentile(simulating, 0.5);
    figures.simulationP99 = drive::Percentile(simulating, 0.99);
    figures.drawing = drive::Percentile(drawing, 0.5);
    figures.longestFrame = std::ranges::max(drawnFrames);
    figures.longestInUsual = figures.longestFrame / drive::Percentile(drawnFrames, 0.5);
}

}  // namespace

LevelFigures MeasureLevel(const Options& options, int level) {
    TimedGame game(options, level);
    ReachLobby(game);
    game.GetDriver().WaitFor(std::not_fn(IsBooting), 10);
    LevelFigures figures{.load = LoadLevel(game, level)};
    PlayRound(game, options.drawEvery, figures);
    // Before the quad, whose targets are no part of the game.
    figures.megabytes = PeakMegabytes();
    std::vector<double> quads(kQuads);
    for (double& time : quads) time = game.DrawQuad();
    figures.quads = figures.drawing / drive::Percentile(quads, 0.5);
    return figures;
}

SessionFigures MeasureSession(const Options& options, std::span<const int> levels) {
    TimedGame game(options, std::ranges::max(levels));
    drive::Driver& driver = game.GetDriver();
    SessionFigures figures{.lobbyReady = ReachLobby(game)};
    driver.WaitFor(std::not_fn(IsBooting), 10);

    // If the highest level is 12, then (12 - 1) / 5 = 2, and chapters are shown for 0, 1 and 2.
    for (int chapter = 0; chapter <= (std::ranges::max(levels) - 1) / drive::kLevelsInChapter; ++chapter) {
        if (chapter > 0) driver.Tap("PreviousChapter");
        int frame = 0;
        // FramesWhile runs a frame before each check, so a chapter gets exactly 40 frames, and
        // more only while graphics are still preparing.
        const auto isBusy = [&frame] { return ++frame < kFramesInChapter || engine::GetGraphics().IsPreparing(); };
        figures.longestLobbyFrame = std::max(figures.longestLobbyFrame, std::ranges::max(FramesWhile(game, isBusy)));
    }
    for (const int level : levels) {
        LoadLevel(game, level);
        for (int frame = 0; frame < kFramesInLevel; ++frame) game.Frame();
        flow::GameStatesManager::Instance->ToLobby();
        driver.Wait(1);
    }
    figures.megabytes = PeakMegabytes();
    return figures;
}

}  // namespace keyhole::measure
