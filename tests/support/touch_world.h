#pragma once

#include "engine/widgets/widget_system.h"
#include "support/test_world.h"

namespace keyhole::test {

/// A test world with fingers, on a screen of the reference size, so that a pixel is a canvas unit.
class TouchWorld : public TestWorld {
public:
    explicit TouchWorld(const engine::TypeRegistry& baseTypes = EngineTypes()) : TestWorld(baseTypes) {
        engine::GetInput().SetScreenSize({1920, 1080});
    }

    /// Loads a YAML list of objects as the children of a canvas.
    void LoadCanvas(std::string_view children) {
        Load(fmt::format("[{{name: Canvas, Canvas: {{}}, children: {}}}]", children));
        Step();
    }

    /// Each takes one frame.
    void Press(Vec2 point, int finger = 0) { Feed(engine::TouchPhase::Down, finger, point); }
    void Move(Vec2 point, int finger = 0) { Feed(engine::TouchPhase::Move, finger, point); }
    void Lift(Vec2 point, int finger = 0) { Feed(engine::TouchPhase::Up, finger, point); }
    void SetKey(engine::Key key, bool down) {
        engine::GetInput().FeedKey(key, down);
        Step();
    }

    void Tap(Vec2 point) {
        Press(point);
        Lift(point);
    }
    void Tap(std::string_view object) { Tap(CenterOf(object)); }
    /// Presses and moves in even steps, and stays down.
    void Drag(Vec2 from, Vec2 to, int frames) {
        Press(from);
        for (int frame = 1; frame <= frames; ++frame) Move(glm::mix(from, to, static_cast<float>(frame) / frames));
    }

    Vec2 CenterOf(std::string_view object) { return Get<engine::RectTransform>(object).ScreenRect().Center(); }
    bool IsShown(std::string_view object) { return Get(object).IsActive(); }
    std::vector<std::string> Controls() {
        std::vector<std::string> names;
        for (const auto& control : engine::GetWidgets().ReachableControls()) names.push_back(control.name);
        return names;
    }

private:
    void Feed(engine::TouchPhase phase, int finger, Vec2 point) {
        engine::GetInput().FeedTouch(phase, finger, point);
        Step();
    }
};

inline testing::AssertionResult IsAt(Vec2 actual, Vec2 expected, float tolerance = 0.05f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}) is not ({}, {})", actual.x, actual.y, expected.x,
                                                      expected.y);
}

}  // namespace keyhole::test
