/*
 * Loads levels drawn as rows of characters and checks what is built from them: placed things, wall
 * layers, the view from inside a wall, baked light, meshes and error messages. Load wraps the rows
 * in a scene, gives it a fresh name and returns the floor plan; tests then ask the world, the
 * physics or the bakers. One character is one unit square, and the cell marked 0 has its lower
 * corner at the origin.
 */
#include "engine/level/level.h"

#include "engine/render/light_map.h"

#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "support/pixels.h"
#include "support/test_world.h"

namespace keyhole::engine {
namespace {

constexpr std::string_view kScene = R"(objects:
  - name: Level
    Level:
      theme: {{ambient: 202020, rooms: {{1: {{}}, X: {{sealed: true}}}}}}
      innerWallsLayer: InnerWall
      legend: |
        + doorway=2.7
        S template=test name=Shelf% size=2,1
        ~ floor=808080 rise=.1
      plan: |
        {}
)";

class LevelPlan : public testing::Test {
protected:
    const FloorPlan& Load(std::initializer_list<std::string_view> rows) {
        const std::string name = fmt::format("test{}", ++_count);
        test.world.GetContent().Put("templates/test.yaml", "{name: Test}");
        // The separator repeats the indentation of the plan, or the later rows would fall out of
        // its text block.
        test.world.GetContent().Put("levels/" + name + ".yaml", fmt::format(kScene, fmt::join(rows, "\n        ")));
        return test.world.GetScenes().LoadNow(name).Root().GetComponentInChildren<Level>()->Plan();
    }

    test::TestWorld test;

private:
    int _count = 0;
};

TEST_F(LevelPlan, ThingsTurnTheirBacksToTheWall) {
    // The upper shelf covers x 1 to 3 and z 2 to 3, so its centre is (2, 2.5). The other is turned
    // to cover x 3 to 4 and z 0 to 2, centred on (3.5, 1).
    Load({"######",  //
          "#.SS.#", "#...S#", "#0..S#", "######"});

    const Transform& north = test.Get<Transform>("Shelf1");
    const Transform& east = test.Get<Transform>("Shelf2");
    EXPECT_EQ(north.Position(), Vec3(2, 0, 2.5f));
    EXPECT_LT(Angle(north.Forward(), -kForward), 1);
    EXPECT_EQ(east.Position(), Vec3(3.5f, 0, 1));
    EXPECT_LT(Angle(east.Forward(), -kRight), 1);
}

TEST_F(LevelPlan, OnlyThinWallsBetweenOpenRoomsLetAGhostThrough) {
    // From the cell 0, one cell of wall parts it from the open room on the left, the sealed room
    // on the right and the outside above. Below, three cells of wall lie before the next room.
    Load({"#################",  //
          "#...#...#.X.#...#",  //
          "#...#0..#...#...#",  //
          "#####...#########",  //
          "#################",  //
          "#################",  //
          "#################",  //
          "#####...#########",  //
          "#################"});
    const auto layerToward = [](Vec3 direction) {
        // The hit is used unchecked, so each direction must meet a wall.
        return Physics::Raycast({{0.5f, 1, 0.5f}, direction})->collider->GetObject().layer;
    };

    EXPECT_EQ(layerToward(-kRight), LayerIndex("InnerWall"));
    EXPECT_EQ(layerToward(kRight), 0) << "the sealed room";
    EXPECT_EQ(layerToward(kForward), 0) << "the outside";
    EXPECT_EQ(layerToward(-kForward), 0) << "a thick wall";
}

TEST_F(LevelPlan, FromWithinAWallAGhostSeesItsInsideEveryWay) {
    const Window window{{.size = Vec2i(16), .offscreen = true}};
    GetInput().SetScreenSize({64, 64});
    Load({"#######",  //
          "#..#..#", "#.0#..#", "#######"});
    // The wall between the rooms covers x 1 to 2, so the eye is in its middle. A black background
    // makes any gap in the inside faces show up as dark.
    Transform& eye = test.Load("- {position: [1.5, 1.4, 0.5], Camera: {fieldOfView: 60, background: black}}")
                         .Root()
                         .Children()
                         .back()
                         ->GetTransform();

    for (const float yaw : {0, 90, 180, 270}) {
        eye.SetRotation(Euler(0, yaw, 0));
        const Bitmap picture = GetGraphics().Capture();
        for (const Vec2& place : {Vec2(0.5f), Vec2(0.1f), Vec2(0.9f)}) {
            EXPECT_GT(PixelOf(picture, place).Rgba().g, 0.4f) << "at yaw " << yaw << ", " << place.x;
        }
    }
}

TEST_F(LevelPlan, LampsCastShadowsAndCornersAreShaded) {
    const FloorPlan& plan =
        Load({"###########",  //
              "#.......#.#", "#.......#.#", "#...0...#.#", "#.......#.#", "#.......#.#", "###########"});
    const Lamp lamp{{0.5f, 3, 0.5f}, Vec3(1), 9};
    // Seen from the lamp, the cupboard hides (-2, 0, 0.5): the ray passes x = -1 at height 1.2,
    // well below its top of 2.5. The point at x = 3 is equally far from the lamp but in the open.
    const Bounds cupboard{{-1, 0, -0.5f}, {-0.5f, 2.5f, 1.5f}};
    const auto lightAt = [&](Vec3 point, std::span<const Lamp> lamps) {
        // One vertex without triangles is enough, as the baker writes the light into the vertex
        // colour.
        MeshData mesh{{{point}}, {}};
        LightBaker(plan, lamps, {&cupboard, 1}, Color{0.2f, 0.2f, 0.2f}).Bake(mesh);
        return mesh.vertices[0].color.r;
    };
    // The difference takes out the ambient light, leaving only what the lamp gives.
    const auto addedByLamp = [&](Vec3 point) { return lightAt(point, {&lamp, 1}) - lightAt(point, {}); };

    EXPECT_GT(addedByLamp({3, 0, 0.5f}), 0.3f);
    EXPECT_LT(addedByLamp({-2, 0, 0.5f}), 0.6f * addedByLamp({3, 0, 0.5f})) << "behind the cupboard";
    EXPECT_NEAR(addedByLamp({5.5f, 0, 0.5f}), 0, 0.001f) << "behind the wall";
    EXPECT_LT(lightAt({4, 0, 3}, {}), 0.7f * lightAt({2, 0, 0.5f}, {}));
}

TEST_F(LevelPlan, FloorsAndCeilingsTakeTheirLightFromMapsAndOneQuadACellSaveWhatIsRaised) {
    const FloorPlan& plan = Load({"#####", "#.~.#", "#####"});
    const auto flat = [](Vec3) { return Vec3(1); };
    // The maps are told apart by address below, so they have to outlive the batches.
    const LightMap floor({0, 0, 0}, 1, Vec2i(2), flat);
    const LightMap ceiling({0, 0, 0}, 1, Vec2i(2), flat);
    std::vector<std::tuple<float, float, int>> asked;
    Architecture architecture(plan);
    architecture.SetLightMaps([&](float height, Vec3 normal, int texelsPerCell) -> const LightMap& {
        asked.emplace_back(height, normal.y, texelsPerCell);
        return normal.y > 0 ? floor : ceiling;
    });
    Batches batches;
    for (const Vec2i& cell : {Vec2i(1, 1), Vec2i(2, 1)}) architecture.Build(cell, batches);

    std::map<const LightMap*, int> triangles;  // Of floors and ceilings.
    for (const MeshPart& part : batches.parts) {
        for (std::size_t index = 0; index < part.data.indices.size(); index += 3) {
            // Walls and other upright faces are left out; the first corner speaks for the whole
            // triangle.
            if (std::abs(part.data.vertices[part.data.indices[index]].normal.y) < 1) continue;
            ++triangles[part.material ? part.material->lightMap : nullptr];
        }
    }
    EXPECT_EQ(triangles[&floor], 2) << "the plain cell";
    EXPECT_EQ(triangles[&ceiling], 4);
    // Three by three quads of two triangles make 18.
    EXPECT_EQ(triangles[nullptr], 18) << "the raised patch keeps its light in its vertices, a third of a cell apart";
    const float height = plan[{1, 1}].height;
    EXPECT_EQ(asked.front(), std::tuple(0.0f, 1.0f, 3));
    EXPECT_EQ(asked.back(), std::tuple(height, -1.0f, 2));
}

TEST_F(LevelPlan, AMistakeNamesItsRowAndColumn) {
    const std::pair<const char*, const char*> cases[] = {
        {"#.?.#", ":12, column 3: the legend has no \"?\""},
        {"#....", ":12, column 5: the plan's edge must be wall"},
        {"#..#", ":12, column 1: this row has 4 cells, the first has 5"},
        {"#..S#", ":12, column 4: \"S\" takes 2 by 1 cells"},
        {"#1.X#", ":12, column 4: this room is marked as two kinds; part them with a wall or a doorway"},
    };
    for (const auto& [row, message] : cases) {
        try {
            Load({"#####", row, "#####"});
            // Unlike FAIL, this lets the remaining rows still be tried.
            ADD_FAILURE() << row;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string_view(error.what()).ends_with(message)) << error.what();
        }
    }
}

}  // namespace
}  // namespace keyhole::engine
