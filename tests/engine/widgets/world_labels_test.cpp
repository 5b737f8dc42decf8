/*
 * Checks when labels standing in the world fade out: under widgets, behind other labels, and when
 * too many are in view. Each case builds a scene as YAML text from a table row, loads it into a
 * new world, lets a second pass and compares the fade of each label with the expected one.
 */
#include "engine/widgets/world_canvas.h"
#include "support/touch_world.h"

namespace keyhole::engine {
namespace {

/// Labels before a camera that looks along +z with a square view, a unit to the side at a depth of 10 being 96 pixels.
class WorldLabelsTest : public testing::Test {
protected:
    /// A world of its own each time, with one widget on the screen if asked.
    struct Label {
        const char* name;
        Vec3 at;
        // Decides ahead of distance which of two overlapping labels stays; the greater one wins.
        int priority = 0;
    };

    // The widget is given as the fields of an object on a screen canvas, or null for none. The
    // second at the end gives the fades time to settle, since they are compared exactly with 0 and
    // 1.
    void Show(const std::vector<Label>& labels, const char* widget = nullptr) {
        std::string objects = "[{Camera: {fieldOfView: 90}}";
        for (const auto& [name, at, priority] : labels) {
            objects += fmt::format(
                ", {{name: {}, position: [{}, {}, {}], WorldCanvas: {{priority: {}}}, children: "
                "[{{Rect: {{size: [200, 50]}}, Label: {{text: Tag, size: 40}}}}]}}",
                name, at.x, at.y, at.z, priority);
        }
        if (widget) objects += fmt::format(", {{Canvas: {{}}, children: [{{{}, Image: {{}}}}]}}", widget);
        test.emplace();
        test->Load(objects + "]");
        test->Run(1);
    }

    float Fade(const char* name) { return test->Get<WorldCanvas>(name).fade; }

    // Empty until Show fills it, so Fade may be called only after that. Filling it again destroys
    // the world of the case before.
    std::optional<test::TouchWorld> test;
};

TEST_F(WorldLabelsTest, LabelsFadeUnderWidgetsAndBehindNearerOnes) {
    // At depth 20, 0.2 to the side is 0.2 * 96 / 2, about one pixel, so those labels lie over each
    // other. A widget counts as cover only within a range of sizes: one of 8 is too small and one
    // of 1500 x 900 passes for a backdrop. In the last case nothing overlaps, but the fifth label
    // by distance is one too many.
    const struct {
        const char* what;
        std::vector<Label> labels;
        const char* widget;
        std::vector<float> fades;
    } cases[] = {
        {"alone", {{"A", {0, 0, 10}}}, nullptr, {1}},
        {"under a widget", {{"A", {0, 0, 10}}}, "Rect: {size: 40}", {0}},
        {"beside a widget", {{"A", {0, 0, 10}}}, "Rect: {at: [300, 0], size: 40}", {1}},
        {"under a backdrop", {{"A", {0, 0, 10}}}, "Rect: {size: [1500, 900]}", {1}},
        {"over a dot", {{"A", {0, 0, 10}}}, "Rect: {size: 8}", {1}},
        {"the farther of two", {{"A", {0.2f, 0, 20}}, {"B", {0, 0, 10}}}, nullptr, {0, 1}},
        {"apart", {{"A", {-4, 0, 10}}, {"B", {4, 0, 10}}}, nullptr, {1, 1}},
        {"a weightier farther one", {{"A", {0.2f, 0, 20}, 1}, {"B", {0, 0, 10}}}, nullptr, {1, 0}},
        {"beyond the nearest few",
         {{"A", {-6, 3, 10}}, {"B", {6, 3, 11}}, {"C", {-6, -3, 12}}, {"D", {6, -3, 13}}, {"E", {0, 3, 14}}},
         nullptr,
         {1, 1, 1, 1, 0}},
    };
    for (const auto& [what, labels, widget, fades] : cases) {
        Show(labels, widget);
        for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(Fade(labels[i].name), fades[i]) << what << " " << i;
    }
}

}  // namespace
}  // namespace keyhole::engine
