/*
 * Builds small scenes before a camera at the origin, draws them and compares single points of the
 * picture with expected colours. Where the picture can't tell, the counts of the last frame do:
 * draw calls, triangles or geometries made. These counts belong to the latest drawing, so they
 * must be read before anything else is drawn. Objects are placed by one rule: something at x and
 * depth d appears at 0.5 + x / (2d) of the picture's width.
 */
#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/environment.h"
#include "engine/render/gl/gl.h"
#include "engine/render/graphics.h"
#include "engine/render/highlights.h"
#include "engine/render/light_map.h"
#include "engine/render/picture.h"
#include "engine/render/post_volume.h"
#include "engine/render/renderer.h"
#include "engine/render/static_geometry.h"
#include "support/pixels.h"
#include "support/test_world.h"

namespace keyhole::engine {
namespace {

/// A black screen, seen from the origin along +z. At a depth of d, the picture reaches d to each side.
class Drawing : public testing::Test {
protected:
    Drawing() {
        // A square screen makes the picture reach equally far sideways and upward.
        GetInput().SetScreenSize({200, 200});
        test.Load("- Camera: {fieldOfView: 90, background: black}");
    }

    // Draws a whole new frame for each call, so changes made since the last one show. Places run
    // from 0 to 1, from the bottom left.
    Color At(Vec2 place = Vec2(0.5f)) { return PixelOf(GetGraphics().Capture(), place); }

    /// A square facing the camera.
    static std::vector<MeshPart> Wall(Vec3 center, float half, Color color, Material* material = nullptr) {
        MeshPart part{{}, material};
        // Seen from the origin the corners run clockwise, which makes this side the front.
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            part.data.Add({center + Vec3(corner * half, 0), -kForward, corner, color.Rgba()});
        }
        part.data.AddQuad(0, 1, 2, 3);
        return {part};
    }

    // With 9 to each side, the wall fills the picture at depths up to 9. The builder copies what
    // it needs, so it can run after this call has returned, but the material is only pointed to
    // and has to outlive the drawing.
    StaticGeometry& AddWall(float depth, Color color, Material* material = nullptr) {
        auto& level = Object::Create("Level").AddComponent<StaticGeometry>();
        level.AddChunk({{-9, -9, depth}, {9, 9, depth}}, [=] { return Wall(kForward * depth, 9, color, material); });
        return level;
    }

    /// A ball with a red outline, behind a blue wall at a depth of 2. Its outline reaches to 0.62 of the picture.
    Outline& AddPreyBehindAWall() {
        AddWall(2, kBlue);
        test.Load(R"(
- name: Prey
  Outline: {color: FF0000, width: 40}
  children: [{position: [0, 0, 5], ModelRenderer: {model: {parts: ball 1}}}]
)");
        return test.Get<Outline>("Prey");
    }

    // Stands before the world because members are built in order and destroyed in reverse: the
    // window is there first and goes last.
    Window window{{.size = Vec2i(16), .offscreen = true}};
    test::TestWorld test;
};

TEST_F(Drawing, ThingsShowWhereTheyStandAndTheNearerHidesTheFarther) {
    test.Load(R"(
- {position: [2, 2, 4], ModelRenderer: {model: {parts: ball .5 FF0000 glow}}}
- {position: [-2, 2, 4], scale: [-1, 1, 1], ModelRenderer: {model: {parts: "quad 1,1 ry=180 00FF00 glow"}}}
- {position: [0, 0, 9], ModelRenderer: {model: {parts: ball 1 FF0000 glow}}}
)");
    // Stands behind the first two objects and in front of the ball at 9, which must not show in
    // the middle.
    AddWall(6, kBlue);

    EXPECT_TRUE(IsNear(At({0.75f, 0.75f}), kRed));
    EXPECT_TRUE(IsNear(At({0.25f, 0.75f}), kGreen)) << "a mirrored object keeps its front";
    EXPECT_TRUE(IsNear(At(), kBlue));
}

TEST_F(Drawing, ShapesAndPatternsComeBackAfterTheyHavePerished) {
    test.Load(R"(
- position: [0, 0, 4]
  ModelRenderer: {model: {parts: ball 1}, material: {unlit: true, pattern: [Fill: FF0000]}}
)");
    // The single steps have a picture between them, while the last ten pass without one, long
    // enough for unused things to perish.
    for (const int places : {0, 1, 1, 1, 1, 10}) {
        for (int place = 0; place < places; ++place) gl::Perishable::Age();
        EXPECT_TRUE(IsNear(At(), kRed)) << places;
    }
}

TEST_F(Drawing, ALightMapLightsStaticGeometryUnderItsPatternAndComesBackAfterItHasPerished) {
    // Light that grows along x, on a red pattern. The map is made while the pattern is bound, which must not lose it.
    const LightMap map({-8, 0, 0}, 0.5f, {33, 33}, [](Vec3 point) { return Vec3(0.05f * (point.x + 10)); });
    Material lit;
    lit.pattern.push_back({.colors = {kRed}});
    lit.lightMap = &map;
    AddWall(4, kWhite, &lit);
    for (const int places : {0, 10}) {
        for (int place = 0; place < places; ++place) gl::Perishable::Age();
        for (const float place : {0.25f, 0.5f, 0.75f}) {
            // The point of the wall seen at this place. At 0.25 it is x = -2, lit by 0.05 * 8 =
            // 0.4; at 0.5 and 0.75 the light is 0.5 and 0.6. The red pattern lets only the red
            // part through.
            const Vec3 seen{(2 * place - 1) * 4, 0, 4};
            EXPECT_TRUE(IsNear(At({place, 0.5f}), {map.At(seen).r, 0, 0})) << place << " after " << places;
        }
    }
}

TEST_F(Drawing, MaterialsBlendGlowAndTakeFog) {
    // What the middle of a sprite shows before a blue wall. Half-clear red mixes with the blue and
    // additive red adds to it. A lone dot covers the middle, but a fill that starts at 0.7 leaves
    // it open. The last two differ only in glow: in a world without light, green that does not
    // glow is black.
    const std::pair<const char*, Color> cases[] = {
        {"{unlit: true, color: FF000080}", {0.5f, 0, 0.5f}},
        {"{unlit: true, color: FF0000, blend: Additive}", {1, 0, 1}},
        {"{unlit: true, color: black, emission: 00FF00}", kGreen},
        {"{unlit: true, blend: Alpha, pattern: [Dots: {count: 1, colors: FF0000}]}", kRed},
        {"{unlit: true, blend: Alpha, pattern: [Fill: {colors: FF0000, area: [0, 0.7, 1, 1]}]}", kBlue},
        {"{gloss: 0, pattern: [Fill: {colors: 00FF00, glow: 1}]}", kGreen},
        {"{gloss: 0, pattern: [Fill: 00FF00]}", kBlack},
    };
    AddWall(6, kBlue);
    test.Load("- {name: Air, Environment: {light: {ambient: black, direct: black}, fogStart: 2, fogEnd: 10}}");
    for (const auto& [material, color] : cases) {
        Scene& scene = test.Load(fmt::format("- {{position: [0, 0, 2], SpriteRenderer: {{material: {}}}}}", material));
        EXPECT_TRUE(IsNear(At(), color)) << material;
        // Hidden again, or it would stand in the way of the next case at the same place.
        scene.Root().SetActive(false);
    }

    test.Get<Environment>("Air").fogColor = kRed;
    // Fog runs from 2 to 10, so at a depth of 6 it takes (6 - 2) / (10 - 2) = 0.5 of the colour.
    EXPECT_TRUE(IsNear(At(), {0.5f, 0, 0.5f}));
}

TEST_F(Drawing, AnObjectsOwnColourLeavesOthersOfItsMaterialAlone) {
    test.Load(R"(
- {name: Left, position: [-2, 0, 4], ModelRenderer: {model: {parts: ball 1 glow}}}
- {position: [2, 0, 4], ModelRenderer: {model: {parts: ball 1 glow}}}
)");
    auto& left = test.Get<Renderer>("Left");
    left.SetColor(kRed);
    // Neither ball names a material, so they share one, and this changes it for both. Left stays
    // red because its own colour comes first.
    left.GetMaterial()->SetColor("_BaseColor", kGreen);

    EXPECT_TRUE(IsNear(At({0.25f, 0.5f}), kRed));
    EXPECT_TRUE(IsNear(At({0.75f, 0.5f}), kGreen));
}

TEST_F(Drawing, MovingThingsTakeTheLightOfWhereTheyStand) {
    test.Load("- {name: Ball, position: [-2, 0, 4], Environment: {}, ModelRenderer: {model: {parts: ball 1 matt}}}");
    // Light is red where x is below 0 and green elsewhere. The ball is moved without a new setup,
    // so its light has to be looked up again for the second picture.
    test.Get<Environment>("Ball").lightField = LightField({Vec3(-8), Vec3(8)}, 1, [](Vec3 point) {
        return Lighting{point.x < 0 ? kRed.Rgb() : kGreen.Rgb(), Vec3(0)};
    });
    const Color left = At({0.25f, 0.5f});
    test.Get("Ball").GetTransform().SetPosition({2, 0, 4});
    const Color right = At({0.75f, 0.5f});

    EXPECT_GT(left.r, left.g + 0.7f);
    EXPECT_GT(right.g, right.r + 0.7f);
}

TEST_F(Drawing, OutlinesAndHandsShowThroughWalls) {
    auto& outline = AddPreyBehindAWall();
    test.Load(
        "- {Foreground: {}, children: [{position: [2, -2, 4], ModelRenderer: {model: {parts: ball .5 00FF00 glow}}}]}");
    // Just beyond the ball's edge, which is at about 0.602, and still within its outline.
    const Vec2 rim(0.62f, 0.5f);
    EXPECT_TRUE(IsNear(At({0.75f, 0.25f}), kGreen));
    EXPECT_TRUE(IsNear(At(rim), kRed));
    EXPECT_TRUE(IsNear(At(), kBlue));

    outline.mode = OutlineMode::OutlineAndSilhouette;
    // The silhouette fills the hidden ball, whose middle was plain wall in the mode before.
    EXPECT_GT(At().r, 0.4f);
    outline.mode = OutlineMode::OutlineVisible;
    EXPECT_TRUE(IsNear(At(rim), kBlue));
    // Goes back to a mode that shows through walls, so that only the switching off can remove the
    // outline.
    outline.mode = OutlineMode::OutlineAll;
    outline.SetEnabled(false);
    EXPECT_TRUE(IsNear(At(rim), kBlue));
}

TEST_F(Drawing, AnOutlineSeenOnlyWhereItsObjectIsRingsItAndLeavesItsFaceAlone) {
    AddWall(6, kBlue);
    test.Load(R"(
- Outline: {color: FF0000, width: 40, mode: OutlineVisible}
  children: [{position: [0, 0, 4], ModelRenderer: {model: {parts: ball 1 00FF00 glow}}}]
)");
    EXPECT_TRUE(IsNear(At(), kGreen));
    // The ball ends at about 0.629, so this point is on its ring and 0.8 is well past it.
    EXPECT_TRUE(IsNear(At({0.645f, 0.5f}), kRed));
    EXPECT_TRUE(IsNear(At({0.8f, 0.5f}), kBlue));
}

TEST_F(Drawing, AnOutlineRingsAHollowShapeAllRoundAndASheetSeenFromBehind) {
    AddWall(6, kBlue);
    test.Load(R"(
- name: Ring
  Outline: {color: FF0000, width: 40, mode: OutlineVisible}
  children: [{name: RingModel, position: [0, 0, 4], ModelRenderer: {model: {parts: "torus 1,.3 rx=-90 00FF00 glow"}}}]
- name: Sheet
  Outline: {color: FF0000, width: 40}
  children: [{name: SheetModel, position: [0, 0, 4], ModelRenderer: {model: {parts: "quad 6,6"}}}]
)");
    const Mesh& ring = *test.Get<ModelRenderer>("RingModel").GetMesh();
    // All of the ring's hull must count as closed, unlike the sheet's below, which has an edge.
    ASSERT_EQ(ring.ClosedHullIndices(), ring.Hull().Count());
    test.Get("Sheet").SetActive(false);
    EXPECT_TRUE(IsNear(At({0.625f, 0.5f}), kGreen));
    EXPECT_TRUE(IsNear(At(), kBlue)) << "the hole";
    for (int step = 0; step < 8; ++step) {
        const Vec2 way(std::cos(step * kPi / 4), std::sin(step * kPi / 4));
        // At a depth of 4 the torus covers distances from 0.7 / 8 = 0.0875 to 1.3 / 8 = 0.1625
        // from the middle. Both probes lie 0.01 off it, one outside and one in the hole.
        EXPECT_TRUE(IsNear(At(Vec2(0.5f) + way * 0.1725f), kRed)) << "outside, toward " << step * 45;
        EXPECT_TRUE(IsNear(At(Vec2(0.5f) + way * 0.0775f), kRed)) << "inside, toward " << step * 45;
    }
    // The sheet faces away, so only its outline shows, and its hull is not closed.
    test.Get("Ring").SetActive(false);
    test.Get("Sheet").SetActive(true);
    EXPECT_EQ(test.Get<ModelRenderer>("SheetModel").GetMesh()->ClosedHullIndices(), 0);
    EXPECT_TRUE(IsNear(At(), kRed));
}

TEST_F(Drawing, AFinePatternFarAwayShowsTheMeanOfItsColours) {
    Material stripes;
    stripes.unlit = true;
    stripes.resolution = 64;
    stripes.tile = Vec2(0.005f);  // More than one repeat to a pixel.
    // Half of each tile is red and half blue, so the mean is half of both. A single sample of the
    // pattern would give one pure colour.
    stripes.pattern = {{.kind = PatternKind::Fill, .colors = {kRed}, .area = {0, 0, 0.5f, 1}},
                       {.kind = PatternKind::Fill, .colors = {kBlue}, .area = {0.5f, 0, 1, 1}}};
    AddWall(6, kWhite, &stripes);
    const Color mean = At();
    EXPECT_NEAR(mean.r, 0.5f, 0.1f);
    EXPECT_NEAR(mean.b, 0.5f, 0.1f);
}

TEST_F(Drawing, HandsCoverOutlinesAndSilhouettesOfWhatIsBehindThem) {
    auto& outline = AddPreyBehindAWall();
    test.Load(
        "- {Foreground: {}, children: [{position: [0, 0, 1], ModelRenderer: {model: {parts: ball .4 00FF00 glow}}}]}");
    // The hand reaches to about 0.72 of the picture, so it covers both the prey's middle and its
    // rim at 0.62. The prey lies deeper in all three modes.
    for (const OutlineMode mode :
         {OutlineMode::OutlineAll, OutlineMode::OutlineAndSilhouette, OutlineMode::OutlineVisible}) {
        outline.mode = mode;
        for (const Vec2& place : {Vec2(0.5f), Vec2(0.62f, 0.5f)}) {
            EXPECT_TRUE(IsNear(At(place), kGreen)) << static_cast<int>(mode) << " at " << place.x;
        }
    }
    EXPECT_TRUE(IsNear(At({0.9f, 0.5f}), kBlue));
}

TEST_F(Drawing, ABodyCastsNoSilhouetteOverItself) {
    // The wall is behind both balls, so whatever hides the farther one belongs to the same body.
    AddWall(9, kBlue);
    test.Load(R"(
- name: Prey
  Outline: {color: FF0000, mode: OutlineAndSilhouette}
  children:
  - {position: [0, 0, 4], ModelRenderer: {model: {parts: ball 1 00FF00 glow}}}
  - {position: [0, 0, 6], ModelRenderer: {model: {parts: ball 1 00FF00 glow}}}
)");
    EXPECT_TRUE(IsNear(At(), kGreen)) << "the nearer ball hides the farther, but no wall hides either";
}

TEST_F(Drawing, WhatIsBehindAWallIsLeftOutUntilTheWallTurnsSeeThrough) {
    Material plaster;
    StaticGeometry& level = AddWall(2, kBlue, &plaster);
    // Rows of five cells along x, one row after another along z: the eye's row from -2 to 2, a
    // full row of wall from 2 to 6, and the ball's from 6 to 10.
    level.sight = {.origin = {-10, -2}, .cellSize = 4, .size = {5, 3}, .height = 3};
    level.sight.blocks = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
    // Names the material whose alpha decides whether these walls can be seen through.
    level.wallMaterials = {&plaster};
    test.Load(R"(
- name: Ball
  position: [0, 0, 8]
  Outline: {color: FF0000, mode: OutlineVisible}
  ModelRenderer: {model: {parts: ball 1 FF0000 glow}}
)");
    // Drawn for its counts alone.
    At();
    const int hidden = GetGraphics().LastFrame().drawCalls;
    test.Get<Outline>("Ball").SetEnabled(false);
    At();
    EXPECT_EQ(GetGraphics().LastFrame().drawCalls, hidden) << "an outline of what is seen has nothing to draw";

    // Changed on the material itself after the level was drawn; the next picture has to take
    // notice and let the sight through.
    plaster.color.a = 0.5f;
    EXPECT_TRUE(IsNear(At(), {0.5f, 0, 0.5f}));
    // The one call more is the ball, since its outline is still off.
    EXPECT_EQ(GetGraphics().LastFrame().drawCalls, hidden + 1);
}

TEST_F(Drawing, ALevelsPiecesShowOnlyFromWhereTheyCanBeSeen) {
    // A wall fills the row of cells from z = 2 to 3. Its near face, a screen just behind it and its inside.
    Material inside;
    inside.withinWalls = true;
    auto& level = Object::Create("Level").AddComponent<StaticGeometry>();
    level.sight = {.origin = {-10, -1}, .cellSize = 1, .size = {20, 6}, .height = 3};
    level.sight.blocks.assign(20 * 6, 0);
    // Rows begin at z = -1 and are 1 deep, so row 3 is the one from 2 to 3.
    std::fill_n(level.sight.blocks.begin() + 3 * 20, 20, 1);
    level.AddChunk({{-2, -2, 2}, {2, 2, 3.1f}}, [&inside] {
        return std::vector{Wall({0, 0, 2}, 2, kBlue)[0], Wall({0, 0, 3.1f}, 2, kRed)[0],
                           Wall({0, 0, 2.9f}, 2, kGreen, &inside)[0]};
    });

    EXPECT_TRUE(IsNear(At(), kBlue));
    // And one for the copy to the screen.
    EXPECT_EQ(GetGraphics().LastFrame().triangles, 3) << "neither the far room nor the wall's inside";

    // The eye now stands in the wall's row, past the blue face. The two squares ahead of it give 4
    // triangles, and the copy one more.
    Camera::Main()->GetTransform().SetPosition({0, 0, 2.2f});
    EXPECT_TRUE(IsNear(At(), kGreen)) << "an eye in the wall sees its inside";
    EXPECT_EQ(GetGraphics().LastFrame().triangles, 5);
}

TEST_F(Drawing, ALevelHandsOverNoFaceThatItsEyeSeesFromBehind) {
    // Three squares in a row, 4 away: blue faces the eye, red turns its back, and green too but shows both sides.
    Material bothSides;
    bothSides.doubleSided = true;
    const auto turned = [](std::vector<MeshPart> wall) {
        // Swapping two corners in each of the square's two triangles reverses their order and so
        // turns the square round.
        std::swap(wall[0].data.indices[1], wall[0].data.indices[2]);
        std::swap(wall[0].data.indices[4], wall[0].data.indices[5]);
        return wall[0];
    };
    auto& level = Object::Create("Level").AddComponent<StaticGeometry>();
    level.AddChunk({{-3, -1, 4}, {3, 1, 4}}, [&] {
        return std::vector{Wall({-2, 0, 4}, 1, kBlue)[0], turned(Wall({0, 0, 4}, 1, kRed)),
                           turned(Wall({2, 0, 4}, 1, kGreen, &bothSides))};
    });

    EXPECT_TRUE(IsNear(At({0.25f, 0.5f}), kBlue));
    EXPECT_TRUE(IsNear(At(), kBlack));
    EXPECT_TRUE(IsNear(At({0.75f, 0.5f}), kGreen));
    // And one for the copy to the screen.
    EXPECT_EQ(GetGraphics().LastFrame().triangles, 5) << "the red square's back is not handed over";

    Transform& eye = Camera::Main()->GetTransform();
    // From the far side, again 4 away and looking back, left and right change places and so do
    // fronts and backs: red shows now and blue does not, while the two-sided green shows both
    // times.
    eye.SetPosition({0, 0, 8});
    eye.SetEulerAngles({0, 180, 0});
    EXPECT_TRUE(IsNear(At({0.25f, 0.5f}), kGreen));
    EXPECT_TRUE(IsNear(At(), kRed));
    EXPECT_TRUE(IsNear(At({0.75f, 0.5f}), kBlack));
    EXPECT_EQ(GetGraphics().LastFrame().triangles, 5) << "nor the blue square's, from behind it";
}

TEST_F(Drawing, AWideLevelIsDrawnOnlyWhereItIsInThePicture) {
    constexpr int kStrips = 240;
    auto& level = Object::Create("Level").AddComponent<StaticGeometry>();
    level.AddChunk({{-60, -9, 6}, {60, 9, 6}}, [] {
        MeshPart wall;
        for (int strip = 0; strip < kStrips; ++strip) {
            // A strip is 0.5 wide, so 240 of them reach from -60 to 60. Scaling by 36 makes its
            // half height 0.25 * 36 = 9.
            wall.data.Append(Wall({strip * 0.5f - 59.75f, 0, 6}, 0.25f, kBlue)[0].data,
                             glm::scale(Mat4(1), {1, 36, 1}));
        }
        return std::vector{wall};
    });

    for (const float x : {0.02f, 0.5f, 0.98f}) EXPECT_TRUE(IsNear(At({x, 0.5f}), kBlue)) << x;
    // At a depth of 6 the picture is 12 wide, which is 24 strips or 48 triangles. The bound of 120
    // leaves room for a coarser cut but not for all 480.
    EXPECT_LT(GetGraphics().LastFrame().triangles, kStrips / 2);
}

TEST_F(Drawing, ThePostPassTintsTheEdgeDrainsColourAndBendsThePicture) {
    AddWall(4, kGreen);
    test.Load(R"(
- {name: Post, PostVolume: {profile: {vignette: {color: FF0000, intensity: 0.6}, colorAdjustments: {}, lensDistortion: {}}}}
- {position: [1, 0, 2], ModelRenderer: {model: {parts: ball .1 0000FF glow}}}
)");
    // The profile is changed in place from here on, and each picture must follow it without a
    // reload.
    PostProfile& profile = *test.Get<PostVolume>("Post").profile;
    // Adjustments and distortion are present but empty, and must change nothing yet.
    EXPECT_TRUE(IsNear(At(), kGreen));
    EXPECT_TRUE(IsNear(At({0.01f, 0.01f}), kRed));

    profile.vignette->active = false;
    EXPECT_TRUE(IsNear(At({0.75f, 0.5f}), kBlue));
    profile.lensDistortion->intensity = 1;
    // The bent picture has moved the small blue ball away from here, so the wall shows.
    EXPECT_TRUE(IsNear(At({0.75f, 0.5f}), kGreen));
    profile.colorAdjustments->saturation = -100;
    // Without saturation a colour becomes its brightness, in which green weighs 0.59.
    EXPECT_TRUE(IsNear(At(), {0.59f, 0.59f, 0.59f}));
    test.Get("Post").SetActive(false);
    EXPECT_TRUE(IsNear(At(), kGreen));
}

TEST_F(Drawing, CopiesOfASeeThroughSpriteGoInOneCallAndLookAsTheyDidApart) {
    test.world.GetContent().Put("materials/prints.yaml", "print: {unlit: true, blend: Alpha, color: FFFFFFB0}\n");
    AddWall(8, kBlue);
    // Draws three sprites, either with one material from the content or with one written out for
    // each, then hides them so that the next picture starts clean. The third has a tint, which
    // must not keep it from sharing the call.
    const auto draw = [&](bool shared) {
        std::string copies;
        const std::pair<const char*, const char*> places[] = {{"[-2, 1, 4], rotation: [0, 0, 30]", ""},
                                                              {"[0, 0, 4], scale: [2, 1, 1]", ""},
                                                              {"[2, -1, 4]", ", tint: FF000080"}};
        for (const auto& [place, tint] : places) {
            copies +=
                fmt::format("- {{position: {}, SpriteRenderer: {{material: {}{}}}}}\n", place,
                            shared ? "materials/prints#print" : "{unlit: true, blend: Alpha, color: FFFFFFB0}", tint);
        }
        Scene& scene = test.Load(copies);
        std::pair drawn(GetGraphics().Capture(), GetGraphics().LastFrame().drawCalls);
        scene.Root().SetActive(false);
        return drawn;
    };

    const auto [apart, callsApart] = draw(false);
    const auto [together, callsTogether] = draw(true);
    // Three calls become one; the rest of the frame is the same both times.
    EXPECT_EQ(callsTogether, callsApart - 2);
    int differing = 0;
    for (std::size_t byte = 0; byte < apart.pixels.size(); ++byte) {
        differing += std::abs(apart.pixels[byte] - together.pixels[byte]) > 2;
    }
    EXPECT_LE(differing, 8) << "only a few pixels on the copies' edges may land otherwise";
    // The alpha B0 is 176 / 255 = 0.69. White at that share over blue raises red and green to 0.69
    // and leaves blue full.
    EXPECT_TRUE(IsNear(PixelOf(together, {0.5f, 0.5f}), {0.69f, 0.69f, 1}));
}

TEST_F(Drawing, HalosParticlesAndShadowsShow) {
    test.Load(R"(
- {position: [-2, 0, 4], Halo: {color: FF0000, radius: 1}}
- {position: [2, 0, 4], ParticleSystem: {burst: 1, speed: 0, size: 1, shape: Disc, colors: [00FF00]}}
- {position: [0, -2, 4], BlobShadow: {floor: -2, radius: 1, opacity: 1}}
)");
    AddWall(8, kBlue);
    // The particle comes from a burst and needs time to pass before it exists.
    test.Step(2);

    EXPECT_GT(At({0.25f, 0.5f}).r, 0.7f);
    EXPECT_TRUE(IsNear(At({0.75f, 0.5f}), kGreen));
    // The shadow lies at -2 and a depth of 4, which is 0.25 of the height, and darkens the blue
    // wall behind it.
    EXPECT_LT(At({0.5f, 0.25f}).b, 0.3f);
}

TEST_F(Drawing, TheWindowsFramesWarmUpEveryShaderAndFarThingsLoseOnlyDetail) {
    test.Load("- {name: Ball, position: [0, 0, 0.5], ModelRenderer: {model: {parts: ball .15 sides=32}}}");
    GetGraphics().WarmUpShaders();
    for (int frame = 0; frame < 20; ++frame) GetGraphics().Draw();
    // Taken while the ball is close, to compare with the count from farther off.
    const int near = GetGraphics().LastFrame().triangles;
    test.Get("Ball").GetTransform().SetPosition({0, 0, 8});
    GetGraphics().Draw();

    EXPECT_GT(GetGraphics().LastFrame().triangles, 20);
    // The drop in detail is asked for only where drawing is done in software; elsewhere it is
    // enough that something is drawn.
    if (gl::IsSoftware()) {
        EXPECT_LT(GetGraphics().LastFrame().triangles, near / 2);
    }
}

TEST_F(Drawing, WhatTheWorldWillShowIsPaintedUnderTheCover) {
    test.Load(R"(
- {name: Behind, position: [0, 0, -4], ModelRenderer: {model: {parts: ball 1}, material: {pattern: [Checker: {}]}}}
- {name: Task, position: [3, 0, -4], Outline: {color: FF0000}, children: [{ModelRenderer: {model: {parts: ball 1}}}]}
)");
    AddWall(-6, kBlue);
    bool covered = true;
    // Asked by the graphics when they draw. It holds a reference to the local flag, so flipping
    // that lifts the cover for the next frame.
    GetGraphics().isCovered = [&covered] { return covered; };
    GetGraphics().Draw();
    const Material& worn = *test.Get<Renderer>("Behind").GetMaterial();
    EXPECT_FALSE(worn.IsPainted());

    covered = false;
    GetGraphics().Draw();
    // The first frame without the cover paints the pattern too, although the ball is out of view.
    EXPECT_TRUE(worn.IsPainted()) << "behind the eye, it is ready for when the eye turns";

    // Nor has turning round, or a thing's going farther off, anything left to make.
    Camera::Main()->GetTransform().SetEulerAngles({0, 180, 0});
    test.Get("Behind").GetTransform().SetPosition({0, 0, -30});
    GetGraphics().Draw();
    // Shows that the frame was not empty, or having made nothing would prove little.
    EXPECT_GT(GetGraphics().LastFrame().triangles, 0);
    EXPECT_EQ(GetGraphics().LastFrame().geometriesMade, 0);
}

TEST_F(Drawing, APictureIsMadeOnRequestFittedAndOnAClearGround) {
    test.world.GetContent().Put("pictures/test.yaml", R"(
ball: {size: 64, object: {position: [30, 0, 0], ModelRenderer: {model: {parts: ball 5 FF0000 glow}}}}
broken: {scene: nowhere}
)");
    auto& broken = test.world.GetContent().Load<Picture>("pictures/test#broken");
    auto& picture = test.world.GetContent().Load<Picture>("pictures/test#ball");
    // Making a picture needs objects for a while; the count must be back at this number
    // afterwards.
    const int objects = Object::Count();
    EXPECT_EQ(broken.Get(), nullptr);
    // The first request returns null and puts the picture on order. A later frame makes it.
    EXPECT_EQ(picture.Get(), nullptr);

    // Makes the picture, and the screen must show nothing of the ball in it.
    EXPECT_TRUE(IsNear(At(), kBlack));

    ASSERT_NE(picture.Get(), nullptr);
    EXPECT_TRUE(IsNear(PixelOf(*picture.Get(), {0.5f, 0.9f}), kRed));
    // Fitted, the ball nearly fills the square, but this corner is outside its circle and stays
    // clear.
    EXPECT_TRUE(IsNear(PixelOf(*picture.Get(), {0.05f, 0.95f}), kClear));
    EXPECT_EQ(Object::Count(), objects);
    EXPECT_EQ(broken.Get(), nullptr);
    // A broken picture is asked for twice and stays null, but its error is logged once.
    EXPECT_EQ(test.log.TakeErrors().size(), 1u);
}

TEST_F(Drawing, AFittedPictureShowsAPlaceFromOutsideItsFog) {
    // Both pictures show the same place with fog that is full at 0.2. One leaves the view to the
    // fitting; the other names an eye 20 from the ball, so the fog swallows it.
    test.world.GetContent().Put("pictures/foggy.yaml", R"(
_place: &place
  Environment: {fogColor: 00FF00, fogStart: 0.1, fogEnd: 0.2, background: black}
  children: [{position: [30, 0, 0], ModelRenderer: {model: {parts: ball 5 FF0000 glow}}}]
fitted: {size: 64, object: *place}
placed: {size: 64, object: *place, from: [30, 0, -20], at: [30, 0, 0]}
)");
    auto& fitted = test.world.GetContent().Load<Picture>("pictures/foggy#fitted");
    auto& placed = test.world.GetContent().Load<Picture>("pictures/foggy#placed");
    EXPECT_EQ(fitted.Get(), nullptr);
    EXPECT_EQ(placed.Get(), nullptr);
    At();

    ASSERT_NE(fitted.Get(), nullptr);
    ASSERT_NE(placed.Get(), nullptr);
    EXPECT_TRUE(IsNear(PixelOf(*fitted.Get(), Vec2(0.5f)), kRed));
    EXPECT_TRUE(IsNear(PixelOf(*placed.Get(), Vec2(0.5f)), kGreen)) << "an eye inside the place sees its fog";
}

TEST_F(Drawing, PicturesAskedForUnderACoverAreAllMadeBeforeTheWorldShows) {
    constexpr int kPictures = 24;
    std::string pictures;
    for (int i = 0; i < kPictures; ++i) {
        // The balls differ in size, so no two pictures are of the same shape.
        pictures +=
            fmt::format("p{}: {{size: 96, object: {{ModelRenderer: {{model: {{parts: ball {} glow}}}}}}}}\n", i, i + 1);
    }
    test.world.GetContent().Put("pictures/test.yaml", pictures);
    bool covered = true;
    GetGraphics().isCovered = [&covered] { return covered; };
    GetGraphics().Draw();
    std::vector<Picture*> asked;
    for (int i = 0; i < kPictures; ++i) {
        asked.push_back(&test.world.GetContent().Load<Picture>(fmt::format("pictures/test#p{}", i)));
        EXPECT_EQ(asked.back()->Get(), nullptr);
    }

    covered = false;
    // This one frame has to finish all 24. Spread over several, some would still be null when the
    // world shows.
    GetGraphics().Draw();
    EXPECT_TRUE(std::ranges::all_of(asked, [](Picture* picture) { return picture->Get(); }));
    EXPECT_FALSE(GetGraphics().IsPreparing());
}

}  // namespace
}  // namespace keyhole::engine
