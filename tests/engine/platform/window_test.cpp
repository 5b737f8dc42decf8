/*
 * Opens a window in a child process that has no display and expects exit code 1 with a message.
 */
#include "engine/platform/window.h"

#include "support/test_world.h"

namespace keyhole::engine {
namespace {

TEST(WindowDeathTest, WithNoDisplayItSaysSoInsteadOfDrawingUnseen) {
    const auto open = [] {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) unsetenv(name);
        // The offscreen driver is on offer here, yet the window must refuse to fall back on it.
        setenv("SDL_VIDEODRIVER", "x11,wayland,offscreen", 1);
        try {
            const Window window({});
        } catch (const PlatformError& error) {
            fmt::print(stderr, "{}\n", error.what());
            std::_Exit(1);
        }
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(open(), testing::ExitedWithCode(1), "no display");
}

}  // namespace
}  // namespace keyhole::engine
