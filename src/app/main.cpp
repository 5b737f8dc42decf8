/*
 * Turns the command line into WorldOptions and runs the game loop until the world asks to quit.
 * Play builds the window before the world, boots, and then on each turn waits for a frame, pumps
 * the window, steps, draws and presents. Failures travel as exceptions, which main turns into a
 * message and an exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <random>

#include "app/game.h"
#include "app/types.h"
#include "engine/audio/audio.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "flow/levels/scenes_loader.h"

namespace {

using namespace keyhole;

constexpr int kUsageError = 2;

// An unset or empty XDG_DATA_HOME falls through to HOME, and an unset HOME to the current
// directory, which gives ./.local/share/keyhole.
std::filesystem::path DefaultDataDirectory() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "keyhole";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/keyhole";
}

void Play(const engine::WorldOptions& options) {
    engine::Window window({.title = "Keyhole"});
    engine::World world(app::GameTypes(), options);
    window.SetIcon(world.GetContent().ReadText("icons/keyhole.svg"));
    window.Pump(world);
    world.Use<engine::Audio>().OpenDevice();
    const auto& mainScene = flow::ScenesLoader::InitialSceneName;
    bool isBroken = false;
    // Subscribed before Boot, so that a failure while booting is noticed too. Only the initial
    // scene counts; a failure of another scene leaves the flag as it is.
    const auto watch =
        world.GetScenes().LoadFailed.Subscribe([&](const auto& scene) { isBroken |= scene == mainScene; });
    app::Boot(world);

    while (!world.IsQuitRequested()) {
        const float seconds = window.WaitForFrame(world.GetClock().targetFrameRate);
        window.Pump(world);
        // A paused world is neither stepped nor drawn, but waiting and pumping go on.
        if (world.IsPaused()) continue;
        world.Step(seconds);
        if (isBroken) throw engine::ContentError("can't start: the content is faulty, as the line above says");
        engine::GetGraphics().Draw();
        window.Present();
    }
}

}  // namespace

int main(int argc, char** argv) {
    engine::WorldOptions options{.dataDirectory = DefaultDataDirectory(), .seed = std::random_device()()};
    CLI::App command("Keyhole: hide and seek among wind-up robots.", "keyhole");
    command.add_option("--data", options.dataDirectory, "Keep the saved state in this folder")->type_name("DIR");
    command.add_flag("--dev", options.developer, "Show the developer screens");
    command.set_version_flag("--version", "Keyhole " KEYHOLE_VERSION);
    command.failure_message([](const CLI::App*, const CLI::Error& error) {
        return std::string(error.what()) + "\nUsage: keyhole [--data DIR] [--dev] [--help] [--version]\n";
    });

    try {
        command.parse(argc, argv);
        Play(options);
    } catch (const CLI::ParseError& error) {
        // Requests for help and the version arrive as ParseError too. For those exit returns 0 and
        // the run ends as a success; a real usage mistake gives 2.
        return command.exit(error) == 0 ? EXIT_SUCCESS : kUsageError;
    } catch (const std::exception& error) {
        std::cerr << "keyhole: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
