/*
 * Draws widgets offscreen and checks the result in two ways: by the colour of pixels in a captured
 * picture, and by the triangles a painter emits. Most tests hand a YAML list of objects to a
 * shared helper, which loads it under a black canvas and returns the picture. Others drive a
 * painter directly, from the start of a frame through its space to the drawing, and read its
 * vertices, since needless coverage can't be seen in a picture. The last two place canvases in the
 * world before a camera. Places in a picture run from 0 to 1, with y growing upwards.
 */
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/widgets/drawing/painter.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widgets.h"
#include "support/pixels.h"
#include "support/touch_world.h"

namespace keyhole::engine {
namespace {

/// A black screen of 200 x 200 pixels, each one a canvas unit.
class Painting : public testing::Test {
protected:
    // The children are a YAML list, so "[]" gives the bare black canvas, which the tests use as
    // their baseline.
    Bitmap Paint(std::string_view children) {
        GetInput().SetScreenSize({200, 200});
        Scene& scene = test.Load(
            fmt::format("[{{Canvas: {{referenceResolution: 200}}, Image: {{color: black}}, children: {}}}]", children));
        Bitmap bitmap = GetGraphics().Capture();
        // The scene stays loaded, so its canvas is switched off; otherwise it would still be there
        // to draw in the next picture of the same test.
        scene.Root().Children()[0]->SetActive(false);
        return bitmap;
    }

    // Declared before the world, so it is built first and destroyed last. Its own 16 pixels don't
    // matter to Paint, which sets the screen size itself.
    Window window{{.size = Vec2i(16), .offscreen = true}};
    test::TestWorld test;
};

TEST_F(Painting, ImagesCoverWhatTheirFieldsSay) {
    // The top half is red and the bottom half blue, so a sampled colour tells which part of the
    // picture landed there. It has to be in the content before a case names icons/flag.
    test.world.GetContent().Put("icons/flag.svg", R"(<svg width="20" height="10">
        <rect width="20" height="5" fill="#f00"/><rect y="5" width="20" height="5" fill="#00f"/></svg>)");
    // Each place is picked close to the edge it tests. With radius 100 the box is a circle: (0.1,
    // 0.1) is 80 units off centre on both axes, 113 away and outside, while (0.2, 0.2) is 85 away
    // and inside. Radial filling runs clockwise from the top, so 0.7 ends at 252 degrees: (0.3,
    // 0.2) lies at about 214 and is filled, (0.3, 0.8) at about 326 and is not. The flag, twice as
    // wide as high, fills only the heights 0.25 to 0.75 unless it is to cover the box.
    const struct {
        const char* object;
        Vec2 place;
        Color color;
    } cases[] = {
        {"Image: {radius: 100}", {0.1f, 0.1f}, kBlack},
        {"Image: {radius: 100}", {0.2f, 0.2f}, kWhite},
        {"Image: {border: 20, borderColor: FF0000, hollow: true}", {0.05f, 0.5f}, kRed},
        {"Image: {border: 20, borderColor: FF0000, hollow: true}", {0.5f, 0.5f}, kBlack},
        {"Image: {fillAmount: 0.3}", {0.28f, 0.9f}, kWhite},
        {"Image: {fillAmount: 0.3}", {0.32f, 0.1f}, kBlack},
        {"Image: {fillAmount: 0.3, fillMethod: Vertical}", {0.9f, 0.28f}, kWhite},
        {"Image: {fillAmount: 0.2, fillMethod: Radial}", {0.6f, 0.9f}, kWhite},
        {"Image: {fillAmount: 0.2, fillMethod: Radial}", {0.9f, 0.5f}, kBlack},
        {"Image: {fillAmount: 0.7, fillMethod: Radial}", {0.3f, 0.2f}, kWhite},
        {"Image: {fillAmount: 0.7, fillMethod: Radial}", {0.9f, 0.5f}, kWhite},
        {"Image: {fillAmount: 0.7, fillMethod: Radial}", {0.3f, 0.8f}, kBlack},
        {"Image: {color: 00FF00, material: Grey}", {0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}},
        {"CanvasGroup: {alpha: 0.5}, children: [{Image: {color: FF000080}}]", {0.5f, 0.5f}, {0.25f, 0, 0}},
        {"Rect: {size: 100}, Mask: {}, children: [{Rect: {size: 200}, Image: {}}]", {0.2f, 0.5f}, kBlack},
        {"Image: {sprite: icons/flag}", {0.5f, 0.6f}, kRed},
        {"Image: {sprite: icons/flag}", {0.5f, 0.1f}, kBlack},
        {"Image: {sprite: icons/flag, fit: Cover}", {0.5f, 0.1f}, kBlue},
        {"Image: {sprite: {object: {name: Nothing}, background: 00FF00}}", {0.5f, 0.5f}, kGreen},
    };
    for (const auto& [object, place, color] : cases) {
        EXPECT_TRUE(IsNear(PixelOf(Paint(fmt::format("[{{{}}}]", object)), place), color)) << object;
    }
}

TEST_F(Painting, ChineseAndRussianLettersAreRealGlyphs) {
    // Starts with the empty picture, so a letter that draws nothing counts as already seen.
    std::vector<std::vector<std::uint8_t>> seen{Paint("[]").pixels};
    for (const char* letter : {"?", "1", "关", "卡", "П", "л"}) {
        const Bitmap bitmap = Paint(fmt::format("[{{Label: {{text: '{}', size: 120}}}}]", letter));
        // Letters lacking in the font would share one substitute shape and so repeat an earlier
        // picture; the question mark comes first to catch its use as that substitute.
        EXPECT_EQ(std::ranges::count(seen, bitmap.pixels), 0) << letter;
        seen.push_back(bitmap.pixels);
    }
    EXPECT_TRUE(IsNear(PixelOf(Paint("[{Label: {text: <color=#FF0000>I</color>, size: 150}}]"), Vec2(0.5f)), kRed));
}

TEST_F(Painting, EachCoatOfAGlyphCoversNoMoreThanItPaints) {
    constexpr std::string_view kText =
        "{name: Text, Label: {text: I, size: 150, color: FF0000, outline: 0.08, "
        "outlineColor: 00FF00, shadow: true}}";
    const Bitmap bitmap = Paint(fmt::format("[{}]", kText));
    const auto seen = [&bitmap](Color color) {
        // One row at mid height, in steps of 0.005, which is one pixel of 200, so a thin outline
        // can't slip between two samples.
        for (float x = 0; x < 1; x += 0.005f) {
            if (IsNear(PixelOf(bitmap, {x, 0.5f}), color)) return true;
        }
        return false;
    };
    EXPECT_TRUE(seen(kRed));
    EXPECT_TRUE(seen(kGreen)) << "the outline is whole";

    // Paint has switched its own canvas off, so the label is loaded again to be painted by hand.
    test.Load(fmt::format("[{{Canvas: {{referenceResolution: 200}}, children: [{}]}}]", kText));
    TextureStore textures(test.world);
    Painter painter(textures);
    painter.Begin({Vec2(0), Vec2(200)});
    // An identity matrix, full opacity and a clip rectangle far larger than the canvas, so the
    // vertices come out in canvas units with nothing cut away.
    painter.SetSpace(Mat4(1), 1, {Vec2(-1e4f), Vec2(1e4f)});
    test.Get<Label>("Text").Paint(painter);
    // The shadow, the outline and the letter, a quad each, of which the letter's reaches least beyond the ink.
    ASSERT_EQ(painter.Vertices().size(), 18u);
    // A quad is two triangles, six vertices, and the coats follow each other in painting order: 0
    // the shadow, 1 the outline, 2 the letter. The size asserted above keeps the last index, 2 * 6
    // + 5 = 17, in range.
    const auto width = [&painter](int coat) {
        float least = INFINITY, most = -INFINITY;
        for (int corner = 0; corner < 6; ++corner) {
            const float x = painter.Vertices()[coat * 6 + corner].positionAndUv.x;
            least = std::min(least, x), most = std::max(most, x);
        }
        return most - least;
    };
    EXPECT_LT(width(2), width(1));
    EXPECT_LT(width(1), width(0));
}

TEST_F(Painting, ARingLeavesItsClearMiddleOutYetKeepsAllOfItsRim) {
    const Bitmap ring = Paint("[{Image: {radius: 100, border: 20, borderColor: FF0000, hollow: true}}]");
    // 0.318 * 200 = 63.6 units off centre on both axes is 90 from the centre, within the rim from
    // 80 to 100. A square hole reaching 80 to each side would have cut it away.
    EXPECT_TRUE(IsNear(PixelOf(ring, {0.818f, 0.818f}), kRed)) << "on the diagonal, where a square hole would reach";
    EXPECT_TRUE(IsNear(PixelOf(ring, {0.5f, 0.5f}), kBlack));

    TextureStore textures(test.world);
    Painter painter(textures);
    painter.Begin({Vec2(0), Vec2(200)});
    painter.SetSpace(Mat4(1), 1, {Vec2(-1e4f), Vec2(1e4f)});
    painter.Draw({.rect = {Vec2(0), Vec2(200)}, .top = kRed, .radius = 100, .ring = 20});
    float area = 0;
    const auto& vertices = painter.Vertices();
    // Three vertices make a triangle. Adding 2 to the index, rather than taking it from the
    // unsigned size, keeps the loop right for an empty list.
    for (std::size_t corner = 0; corner + 2 < vertices.size(); corner += 3) {
        const auto at = [&](std::size_t k) { return Vec2(vertices[corner + k].positionAndUv); };
        const Vec2 a = at(1) - at(0), b = at(2) - at(0);
        // Half the cross product of two edges; the absolute value makes the winding irrelevant.
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    // The full box is 40,000 square units and the limit 30,000. Cutting out just the largest
    // square inside the inner circle of radius 80, which is 12,800, already leaves 27,200.
    EXPECT_LT(area, 0.75f * 200 * 200) << "the middle is not shaded at all";
}

TEST_F(Painting, AShadowLeavesOutOnlyWhatTheOpaqueFaceOverItHidesWholly) {
    TextureStore textures(test.world);
    Painter painter(textures);
    const PaintedBox face{.rect = {Vec2(40), Vec2(160)}, .top = kWhite, .radius = 24};
    // Whether a point of the shadow is painted at all.
    const auto covers = [&](Vec2 point) {
        const auto& vertices = painter.Vertices();
        for (std::size_t corner = 0; corner + 2 < vertices.size(); corner += 3) {
            const auto at = [&](std::size_t k) { return Vec2(vertices[corner + k].positionAndUv); };
            const auto side = [](Vec2 a, Vec2 b, Vec2 p) {
                return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
            };
            const float ab = side(at(0), at(1), point), bc = side(at(1), at(2), point), ca = side(at(2), at(0), point);
            // The point is inside when it lies on the same side of all three edges. Both signs are
            // accepted because the winding isn't fixed, and a point on an edge counts as covered.
            if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) return true;
        }
        return false;
    };
    // The middle may be dropped only under a fully opaque face. A face at 0.9, or a group at 0.5,
    // lets the shadow show through, so there it must be painted.
    const struct {
        float faceAlpha;
        float groupAlpha;
        bool middleLeftOut;
    } cases[] = {{1, 1, true}, {0.9f, 1, false}, {1, 0.5f, false}};
    for (const auto& [faceAlpha, groupAlpha, middleLeftOut] : cases) {
        painter.Begin({Vec2(0), Vec2(200)});
        painter.SetSpace(Mat4(1), groupAlpha, {Vec2(-1e4f), Vec2(1e4f)});
        PaintedBox over = face;
        over.top = over.bottom = kWhite.WithAlpha(faceAlpha);
        painter.Draw({.rect = {Vec2(40, 34), Vec2(160, 154)},
                      .top = kBlack.WithAlpha(0.5f),
                      .radius = 28,
                      .softness = 16,
                      .coveredBy = &over});
        EXPECT_EQ(covers(Vec2(100)), !middleLeftOut) << faceAlpha << " " << groupAlpha;
        // The face's rounded corner and its fading rim let the shadow through.
        EXPECT_TRUE(covers(Vec2(43, 43)));
        // Only 0.4 units inside the face's edge at 40, where its smoothed rim is not yet opaque.
        EXPECT_TRUE(covers(Vec2(100, 40.4f)));
        // Outside the face and 4 units beyond the shadow's own edge at 34, within its softness of
        // 16.
        EXPECT_TRUE(covers(Vec2(100, 30)));
    }
}

TEST_F(Painting, IconsTextAndPanelsShareOneDrawCall) {
    Paint("[]");
    // The canvas's black image is part of this count, so the comparison below measures just what
    // the widgets add.
    const int empty = GetGraphics().LastFrame().drawCalls;
    // The alias repeats the button after the icon, so panel, text and sprite alternate; a batch
    // split by kind would need several calls.
    Paint(
        "[&button {Rect: {size: 100}, Image: {radius: 9, shadow: 4}, Label: {text: Go}}, {Image: {sprite: icons/key}}, "
        "*button]");

    EXPECT_LE(GetGraphics().LastFrame().drawCalls, empty + 1);
}

TEST_F(Painting, AWorldCanvasFacesTheCameraAtItsSizeInTheWorld) {
    GetInput().SetScreenSize({200, 200});
    // At depth 2 a view of 90 degrees is 4 units high, so a unit takes 50 of the 200 pixels. The
    // canvas is 100 / 100 = 1 unit wide and centred at 0.5 + 1/4 = 0.75, so it spans 0.625 to
    // 0.875 across and 0.375 to 0.625 upwards, whatever its own rotation.
    test.Load(R"([{Camera: {fieldOfView: 90, background: black}},
                  {position: [1, 0, 2], rotation: 90, WorldCanvas: {pixelsPerUnit: 100}, Rect: {size: 100}, Image: {}}])");
    const Bitmap bitmap = GetGraphics().Capture();

    EXPECT_TRUE(IsNear(PixelOf(bitmap, {0.85f, 0.6f}), kWhite));
    EXPECT_TRUE(IsNear(PixelOf(bitmap, {0.6f, 0.5f}), kBlack));
}

TEST_F(Painting, AWorldCanvasNearTheEyeStopsGrowing) {
    GetInput().SetScreenSize({200, 200});
    // At its depth it would be 400 pixels wide; the limit holds it at one screen pixel for each of its 100.
    test.Load(R"([{Camera: {fieldOfView: 90, background: black}},
                  {position: [0, 0, 0.5], WorldCanvas: {pixelsPerUnit: 100, largestScale: 5.4}, Rect: {size: 100},
                   Image: {}}])");
    const Bitmap bitmap = GetGraphics().Capture();

    EXPECT_TRUE(IsNear(PixelOf(bitmap, {0.5f, 0.5f}), kWhite));
    EXPECT_TRUE(IsNear(PixelOf(bitmap, {0.3f, 0.5f}), kWhite));
    // The canvas held to 100 pixels spans 0.25 to 0.75, so 0.3 is inside and this point outside;
    // without the limit it would be white.
    EXPECT_TRUE(IsNear(PixelOf(bitmap, {0.2f, 0.5f}), kBlack));
}

}  // namespace
}  // namespace keyhole::engine
