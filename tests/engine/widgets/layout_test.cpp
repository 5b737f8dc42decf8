/*
 * Checks where widgets end up on the screen, how text is measured and parsed, and which texts
 * count as visible. Canvases are loaded from YAML, and rectangles are read back in screen pixels
 * with y running upwards from the bottom. The screen starts at 1920 by 1080, where one canvas unit
 * is one pixel. Resize steps a frame after changing the size so that the layout can follow.
 */
#include "engine/widgets/layout.h"

#include "engine/widgets/widgets.h"
#include "support/touch_world.h"

namespace keyhole::engine {
namespace {

using test::IsAt;

struct WidgetLayout : testing::Test, test::TouchWorld {
    Rect RectOf(std::string_view name) { return Get<RectTransform>(name).ScreenRect(); }
    void Resize(Vec2i size) {
        GetInput().SetScreenSize(size);
        Step();
    }
};

TEST_F(WidgetLayout, AnchorsFollowEveryScreenShapeAlsoWhileHidden) {
    LoadCanvas(R"([{active: false, children: [
        {name: Corner, Rect: {anchor: top-right, at: [-20, -40], size: [200, 100]}},
        {name: Bar, Rect: {anchor: fill-bottom, size: [0, 60], margin: [100, 0, 300, 0]}}]}])");

    // The scale is the smaller of width / 1920 and height / 1080. For 960 by 720 that is the
    // smaller of 0.5 and 0.67, so 0.5.
    const std::pair<Vec2i, float> screens[] = {
        {{960, 540}, 0.5f}, {{960, 720}, 0.5f}, {{2520, 1080}, 1}, {{3840, 2160}, 2}};
    for (const auto& [size, scale] : screens) {
        Resize(size);
        EXPECT_TRUE(IsAt(RectOf("Corner").max, Vec2(size) - Vec2(20, 40) * scale));
        EXPECT_TRUE(IsAt(RectOf("Corner").Size(), Vec2(200, 100) * scale));
        EXPECT_TRUE(IsAt(RectOf("Bar").min, {100 * scale, 0}));
        // The margin takes 100 units at the left and 300 at the right: at 960 by 540 the bar ends
        // at 960 - 150 = 810 and is 30 high.
        EXPECT_TRUE(IsAt(RectOf("Bar").max, {size.x - 300 * scale, 60 * scale}));
    }
}

TEST_F(WidgetLayout, AMoveOfTheTransformIsAMoveOfTheRectangleAndOutlastsAResize) {
    LoadCanvas("[{name: Coin, Rect: {anchor: top-left, size: 50}}]");

    tween::Move(Get("Coin").GetTransform(), {100, 1000, 0}, 0.1f);
    // The base is named because testing::Test has a Run of its own.
    TestWorld::Run(0.2f);
    // Measured from the top-left anchor, 1000 on a screen 1080 high is -80. That offset is what is
    // kept, so at a height of 1440 it becomes 1360.
    EXPECT_TRUE(IsAt(Get<RectTransform>("Coin").AnchoredPosition(), {100, -80}));

    Resize({1920, 1440});
    EXPECT_TRUE(IsAt(Get("Coin").GetTransform().Position(), {100, 1360}));
}

TEST_F(WidgetLayout, ACopyHangsFromItsAnchorUnlessItIsGivenAPlace) {
    LoadCanvas("[]");
    world.GetContent().Put("templates/dot.yaml", "Rect: {anchor: bottom-left, at: [10, 20], size: 8}");
    const Template<Transform> dot("dot");
    Transform* canvas = &Get("Canvas").GetTransform();

    EXPECT_TRUE(IsAt(dot.Instantiate(canvas)->Position(), {10, 20}));
    // A given position replaces the one in the template, although the copy still hangs under the
    // canvas.
    EXPECT_TRUE(IsAt(dot.Instantiate({700, 300, 0}, {}, canvas)->Position(), {700, 300}));
}

TEST_F(WidgetLayout, ColumnsFitTheirNestedGroupsAndCloseGaps) {
    LoadCanvas(R"([{name: Column, Rect: {anchor: top-left, size: [300, 0]},
        ColumnLayout: {spacing: 10, padding: 20, align: top-left, fit: true}, children: [
            {name: Background},
            {name: First, Rect: {size: [100, 50]}},
            {Rect: {size: 0}, GridLayout: {columns: 2, spacing: 4, fit: true},
             children: [&cell {Rect: {size: 30}}, *cell, {name: Third, Rect: {size: 30}}]}]}])");
    // The grid's three cells make two rows, 30 + 4 + 30 = 64 high, and the column 20 + 50 + 10 +
    // 64 + 20 = 164. The background has no Rect of its own, so it fills the column and takes no
    // place in it.
    EXPECT_TRUE(IsAt(RectOf("Background").Size(), {300, 164}));
    // The third cell begins the second row, with its bottom at 20 + 50 + 10 + 64 = 144 below the
    // top.
    EXPECT_TRUE(IsAt(RectOf("Third").min, {20, 1080 - 144}));

    Get("First").SetActive(false);
    Step();
    // Without First its 50 and one spacing of 10 are gone, which leaves 20 + 64 = 84.
    EXPECT_TRUE(IsAt(RectOf("Third").min, {20, 1080 - 84}));
}

TEST_F(WidgetLayout, ARowMakesRoomForItsText) {
    LoadCanvas(R"([{Rect: {anchor: left, size: 0}, RowLayout: {align: left}, children: [
        {name: Text, Rect: {size: 0}, Label: {text: Wide enough}}, {name: Icon, Rect: {size: 10}}]}])");

    // Makes sure that the text was measured at all, since two zeros would pass the comparison
    // below.
    EXPECT_GT(RectOf("Icon").min.x, 150);
    EXPECT_NEAR(RectOf("Icon").min.x, Get<Label>("Text").TextSize().x, 0.01);
}

TEST_F(WidgetLayout, TextWrapsOrShrinksIntoItsRectangle) {
    LoadCanvas(R"([{name: Free, Rect: {size: 0}, Label: {text: &text one two three four 关卡关卡关卡关卡关卡}},
                   {name: Wrapped, Rect: {size: [200, 0]}, Label: {text: *text, wrap: true}},
                   {name: Shrunk, Rect: {size: [400, 100]}, Label: {text: *text}}])");
    const auto sizeOf = [this](std::string_view name) { return Get<Label>(name).TextSize(); };

    EXPECT_LE(sizeOf("Wrapped").x, 200);
    EXPECT_GT(sizeOf("Wrapped").y, 3 * sizeOf("Free").y);
    // The text is shrunk until it nearly fills the 400 units of width, without passing them.
    EXPECT_NEAR(sizeOf("Shrunk").x, 385, 15);
    EXPECT_LT(sizeOf("Shrunk").y, sizeOf("Free").y);
}

TEST(RichText, TagsNestAndAnythingElseIsText) {
    const auto text = ParseRichText("<size=54><color=#FF000080>+</color>a</size><s>б", {40});
    ASSERT_EQ(text.size(), 3u);
    EXPECT_EQ(text[0].style, (TextStyle{54, Color::FromBytes(255, 0, 0, 128)}));
    EXPECT_EQ(text[1].style, TextStyle{54});
    // Closing the size tag brings back the base size of 40, and the unclosed s tag holds to the
    // end.
    EXPECT_EQ(text[2].style, (TextStyle{40, std::nullopt, true}));
    EXPECT_EQ(text[2].code, U'б');

    // A closing tag with nothing to close is dropped, a size that is no number stays as text, and
    // a line break becomes a space.
    EXPECT_EQ(PlainText("</size>1 < 2 <size=x>关<br>卡 <"), "1 < 2 <size=x>关 卡 <");
    // These are the first two bytes of a three-byte UTF-8 character, so the replacement character
    // stands in.
    EXPECT_EQ(ParseRichText("\xE5\x85", {}).at(0).code, U'\uFFFD');
}

TEST_F(WidgetLayout, OnlyTextsThatCanBeSeenAreListed) {
    LoadCanvas(R"([{Label: {text: <size=20>seen</size>}}, {active: false, Label: {text: inactive}},
                   {CanvasGroup: {alpha: 0}, children: [{Label: {text: faded}}]},
                   {Rect: {size: 100}, Mask: {}, children: [{Rect: {at: [300, 0], size: 50}, Label: {text: cut}}]}])");

    // Tags are stripped from what is listed. The others drop out through inactivity, a parent's
    // alpha of 0, and a place 300 units away from a mask only 100 wide.
    EXPECT_EQ(GetWidgets().VisibleTexts(), std::vector<std::string>{"seen"});
}

TEST_F(WidgetLayout, AWrongAnchorOrIconIsAContentError) {
    // Both mistakes surface while the content is loaded, before any frame is drawn.
    EXPECT_THROW(LoadCanvas("[{Rect: {anchor: middle}}]"), ContentError);
    EXPECT_THROW(LoadCanvas("[{Image: {sprite: icons/nothing}}]"), ContentError);
}

}  // namespace
}  // namespace keyhole::engine
