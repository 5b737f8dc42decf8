/*
 * Runs the built game as a program of its own in a virtual X display, works it with xdotool and
 * judges it by its screen and event file. Click positions come from a rehearsal in the driver, as
 * the real window can't be asked where its controls are. The display must be open before the game
 * is spawned, because the game finds it through the environment it inherits. A last test checks
 * the exit status of command line options.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/platform/preferences.h"
#include "play/playing.h"

namespace keyhole::test {
namespace {

using namespace std::chrono_literals;

/// A program that runs until it ends by itself or this goes.
class Process {
public:
    /// `output` takes the place of its standard output.
    explicit Process(std::vector<std::string> words, int output = STDOUT_FILENO) {
        std::vector<char*> arguments;
        // These pointers lead into words, which is a copy that lives until the constructor ends.
        // The list must close with a null pointer.
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
        // Looks the program up in PATH and gives back an error number, not -1. The child receives
        // the environment as it is now, with any variable set earlier by setenv.
        const int failure = posix_spawnp(&_id, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failure) throw std::runtime_error("can't start " + words[0]);
    }
    ~Process() { Close(); }

    /// Gives its exit status, or -1 when a signal ended it.
    int Wait() {
        // The id is cleared as it is waited for, so a second call neither waits for nor signals a
        // process that is gone; it just gives the stored status again.
        if (_id) waitpid(std::exchange(_id, 0), &_status, 0);
        return WIFEXITED(_status) ? WEXITSTATUS(_status) : -1;
    }
    int Close() {
        // Only asks the program to end. One that handles the signal and exits by itself still
        // gives its own status.
        if (_id) kill(_id, SIGTERM);
        return Wait();
    }

private:
    pid_t _id = 0;
    int _status = 0;
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

/// Tries again and again, with patience for a slow machine.
bool Eventually(const std::function<bool()>& attempt) {
    for (const auto end = std::chrono::steady_clock::now() + 180s; std::chrono::steady_clock::now() < end;) {
        if (attempt()) return true;
        std::this_thread::sleep_for(300ms);
    }
    return false;
}

// Gives the share of bytes that differ by more than 6. From 10 10 10 10 to 10 16 17 40 the
// differences are 0, 6, 7 and 30, so the share is 0.5. An empty first picture gives 0 / 0, which
// is not a number and fails every comparison made with it.
float ShareChanged(const std::string& before, const std::string& after) {
    std::size_t changed = 0;
    for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
        // Without the casts, a signed char would turn the small step from 127 to 128 into one of
        // 255.
        changed += std::abs(static_cast<unsigned char>(before[i]) - static_cast<unsigned char>(after[i])) > 6;
    }
    return static_cast<float>(changed) / static_cast<float>(before.size());
}

std::string GameProgram() {
    // The link names the running test program; the game is expected beside it in the same folder.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("keyhole");
}

class RealWindow : public Playing {
protected:
    /// The mouse's way to a control, which a rehearsal in the driver finds.
    Lines ClickOn(std::string_view control) {
        Game().WaitFor([&] { return Game().FindControl(control).has_value(); }, 10);
        Game().Wait(1);
        const engine::Vec2i point = Game().FindControl(control).value();
        // The tap takes the rehearsal on to the next screen, so calls must come in the order in
        // which the controls appear.
        Game().Tap(control);
        // The driver counts y from the bottom and the mouse from the top: with a height of 720, a
        // control at 100 is clicked at 620.
        return {"xdotool", "mousemove", std::to_string(point.x), std::to_string(options.size.y - point.y),
                "click",   "1"};
    }

    /// Starts a display whose pixels lie in a file of the folder.
    void OpenDisplay() {
        int number[2];
        // Close-on-exec keeps both ends out of spawned programs, except for the copy that Process
        // makes as standard output, where the display writes its number.
        ASSERT_EQ(pipe2(number, O_CLOEXEC), 0);
        _display.emplace(
            Lines{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-fbdir", folder.Path(), "-noreset"},
            number[1]);
        // Our own writing end must go, or the read below would wait forever if the display ended
        // without a number.
        close(number[1]);
        std::string name = ":";
        // Reads up to the line's end, so "99" becomes the name ":99".
        for (char digit = 0; read(number[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        close(number[0]);
        setenv("DISPLAY", name.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }

    std::string Screen() const { return ReadFile(folder.Path() / "Xvfb_screen0"); }
    bool HasSent(std::string_view event) const {
        // The quotes are part of the search, so level_start isn't found in level_start_with_skin.
        return ReadFile(folder.Path() / "analytics/events.jsonl").find(fmt::format("\"{}\"", event)) !=
               std::string::npos;
    }

    // Declared before the display, so it is destroyed after it: the display is closed before the
    // folder with its pixels goes.
    TemporaryFolder folder;

private:
    std::optional<Process> _display;
};

TEST_F(RealWindow, AMouseAndKeysLeadFromTheLobbyIntoARoundAndMoveThePlayer) {
    constexpr float kAnotherView = 0.25f;
    StartInLobby();
    const Lines seek = ClickOn("Seek");
    const Lines skip = ClickOn("Skip");
    // A first session that is past the tutorial.
    options.data = folder.Path();
    Restart();
    auto& store = Game().GetWorld().Use<engine::Preferences>();
    // Starts from an empty store, with the tutorial mark as its only entry, before the real game
    // reads the same folder.
    store.EraseAll();
    store.Set("tutorial_hider", "1");
    store.Flush();

    OpenDisplay();
    Process game({GameProgram(), "--data", folder.Path()});
    // Clicks only while the event is still missing, then gives false so that the event is looked
    // for again. A click that came too early is simply repeated.
    ASSERT_TRUE(Eventually([&] { return HasSent("level_start_with_skin") || (Process(seek).Wait(), false); }));
    ASSERT_TRUE(Eventually([&] { return HasSent("level_start") || (Process(skip).Wait(), false); }));

    // Left alone, the view comes to rest.
    std::string view = Screen();
    const auto change = [&] { return ShareChanged(view, Screen()); };
    // Takes a new picture and compares it with the screen a second later. When it succeeds, that
    // picture stays in view and is what the next change is measured against.
    const auto comesToRest = [&] {
        view = Screen();
        std::this_thread::sleep_for(1s);
        return change() < kAnotherView / 3;
    };
    ASSERT_TRUE(Eventually(comesToRest));
    Process({"xdotool", "keydown", "w"}).Wait();
    EXPECT_TRUE(Eventually([&] { return change() > kAnotherView; }));
    Process({"xdotool", "keyup", "w"}).Wait();

    // The walk has changed the picture, so a new resting view is needed before the drag can be
    // judged.
    ASSERT_TRUE(Eventually(comesToRest));
    Process({"xdotool", "mousemove", "600", "300", "mousedown", "1", "mousemove", "1200", "400", "mouseup", "1"})
        .Wait();
    EXPECT_TRUE(Eventually([&] { return change() > kAnotherView; }));

    // The round is still on, so the changes seen were not those of a result screen.
    EXPECT_FALSE(HasSent("level_finish"));
    // The game must answer the request to end by closing properly; death by the signal would give
    // -1.
    EXPECT_EQ(game.Close(), 0);
}

TEST(CommandLine, KnowsItsOptionsAndRejectsOthers) {
    // An unknown option and --data without its folder both end with 2.
    const std::pair<const char*, int> cases[] = {{"--help", 0}, {"--version", 0}, {"--wrong", 2}, {"--data", 2}};
    for (const auto& [option, status] : cases) EXPECT_EQ(Process({GameProgram(), option}).Wait(), status) << option;
}

}  // namespace
}  // namespace keyhole::test
