/*
 * Checks that switching by name shows the first camera of that name and hides the one shown
 * before. The holder with the list of cameras is loaded and registered as a service before the
 * switcher is loaded, and the switcher is initialized before its first switch. What is shown is
 * read from which camera objects are active.
 */
#include "flow/cameras/cameras_switcher.h"

#include "app/types.h"
#include "support/test_world.h"

namespace keyhole::flow {
namespace {

TEST(CamerasSwitcher, ShowsOneCameraAtATimeAndTheFirstOfAName) {
    test::TestWorld test(app::GameTypes());
    test.Load(R"(
- {name: Holder, CamerasHolder: {cameras: [A, B, C]}}
- {name: A, VirtualCamera: {}, NamedCamera: {name: Menu, Camera: .}}
- {name: B, VirtualCamera: {}, NamedCamera: {name: Game, Camera: .}}
- {name: C, VirtualCamera: {}, NamedCamera: {name: Game, Camera: .}}
)");
    test.world.Services().Instance(&test.Get<CamerasHolder>("Holder"));
    test.Load("- {name: Switcher, CamerasSwitcher: {}}");
    auto& switcher = test.Get<CamerasSwitcher>("Switcher");
    // Joins the names of the active cameras, so one comparison also catches a camera that should
    // have gone off.
    const auto shown = [&test] {
        std::string names;
        for (const char* name : {"A", "B", "C"}) names += test.Get(name).IsActive() ? name : "";
        return names;
    };

    switcher.Initialize();
    switcher.Switch(CameraName::Menu);
    EXPECT_EQ(shown(), "A");
    switcher.Switch(CameraName::Game);
    // B and C share the name Game, and B comes first in the holder's list.
    EXPECT_EQ(shown(), "B");
    switcher.Switch(CameraName::Finish);
    // No camera has this name, so the one shown before goes off and nothing takes its place.
    EXPECT_EQ(shown(), "");

    switcher.Switch(CameraName::Game);
    switcher.HideCameras({CameraName::Finish, CameraName::Game});
    EXPECT_EQ(shown(), "");
    // Hiding has made the switcher forget B. Switched on by hand, B stays on through the next
    // switch, which turns off just the camera it holds as current.
    test.Get("B").SetActive(true);
    switcher.Switch(CameraName::Menu);
    EXPECT_EQ(shown(), "AB") << "a hidden camera is no longer the current one";
}

}  // namespace
}  // namespace keyhole::flow
