/*
 * Builds models from lines of text and checks the meshes, lamps and solids that come out. Make
 * writes the lines as an item of a new content file and loads it; the tests then compare volumes,
 * bounds, colours and triangle counts. Volume and Triangles add up over all parts, so they do not
 * depend on how shapes were merged.
 */
#include "engine/modelling/model.h"

#include <set>

#include "support/test_world.h"

namespace keyhole::engine {
namespace {

class ModelText : public testing::Test {
protected:
    /// Each text is the item "it" of a file of its own.
    const Model& Make(std::string_view lines, std::string_view otherItems = "") {
        const std::string file = fmt::format("models/test{}", ++_files);
        std::string text = "it: |\n  ";
        // Each line is indented to stay in the item's text block, on top of any indentation of its
        // own, which marks the members of a group. The first line of a model is thus the second of
        // its file.
        for (const char character : lines) text += character == '\n' ? std::string("\n  ") : std::string(1, character);
        test.world.GetContent().Put(file + ".yaml", fmt::format("{}\n{}", text, otherItems));
        return test.world.GetContent().Load<Model>(file + "#it");
    }

    test::TestWorld test;

private:
    int _files = 0;
};

/// Comes out right only for a closed surface whose triangles all face outward.
float Volume(const Model& model) {
    float volume = 0;
    for (const MeshPart& part : model.parts) {
        const auto corner = [&part](std::size_t i) { return part.data.vertices[part.data.indices[i]].position; };
        for (std::size_t i = 0; i < part.data.indices.size(); i += 3) {
            // Each triangle spans a signed tetrahedron with the origin. Over a closed surface the
            // parts outside cancel out, while a triangle facing inward counts with the wrong sign.
            volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
        }
    }
    return volume;
}

TEST_F(ModelText, SolidsAreClosedAndFaceOutward) {
    // Volumes follow from the sizes: a box of 2 rounded by 1 is a ball of radius 1, 4.19; a
    // capsule of height 4 is that ball plus a cylinder of height 2, 6.28. The extruded outline is
    // 3 by 2 with a notch of 1, leaving 5. A negative scale turns triangles inside out unless
    // their order is reversed.
    const std::pair<const char*, float> cases[] = {
        {"box 1,2,3 round=0", 6},
        {"box 1,2,3", 6},
        {"box 2 round=1", 4.19f},
        {"ball 1,2,1", 8.38f},
        {"dome 1", 2.09f},
        {"cyl 1,2", 6.28f},
        {"cone 1,3", 3.14f},
        {"capsule 1,4", 10.47f},
        {"lathe 1,2 1,0", 6.28f},
        {"tube 1 0,0,0 0,4,0 4,4,0 sides=24", 25.1f},
        {"extrude 1 0,0 0,2 1,2 1,1 2,1 2,2 3,2 3,0", 5},
        {"box 1 round=0 scale=-1,1,1", 1},
    };
    for (const auto& [line, volume] : cases) {
        // Moving the shape away from the origin makes a missing face show in the sum. The
        // tolerance allows for flat sides and rounded edges.
        EXPECT_NEAR(Volume(Make(std::string(line) + " @5,6,7")), volume, volume * 0.07f) << line;
    }
}

TEST_F(ModelText, PartsArePlacedAndCopiedInTheOrderWritten) {
    // The second and third lines differ only in order. Mirroring x 2 to 4 adds -4 to -2, and
    // moving both by 1 spans -3 to 5; moving first gives 3 to 5, whose mirror image reaches -5.
    const std::pair<const char*, Bounds> cases[] = {
        {"box 4,2,2 rz=90 on=0,1,0", {{-1, 1, -1}, {1, 5, 1}}},
        {"box 2 @3,0,0 mirror=x move=1,0,0", {{-3, -1, -1}, {5, 1, 1}}},
        {"box 2 @3,0,0 move=1,0,0 mirror=x", {{-5, -1, -1}, {5, 1, 1}}},
        {"box 2 @0,0,3 ring=2,90 row=2,0,4,0", {{-1, -1, -1}, {4, 5, 4}}},
        {"group @0,5,0 ry=90\n  use #cube @0,0,3\nbox 2", {{-1, -1, -1}, {4, 6, 1}}},
    };
    for (const auto& [lines, wanted] : cases) {
        const Bounds bounds = Make(lines, "cube: box 2").GetBounds();
        EXPECT_LT(glm::distance(bounds.min, wanted.min) + glm::distance(bounds.max, wanted.max), 0.01f) << lines;
    }
}

TEST_F(ModelText, PartsTakeTheirGroupsLookAndMergeByMaterial) {
    const Model& model =
        Make("group 102030\n  box 1\n  box 1 glow\n  box 1 white\n  light @0,2,0 power=2\nbox 9 solid hidden");

    // The plain and the white box share a material and become one part, first and last in its
    // vertices; the glowing one needs its own. The hidden box of 9 is not drawn but still counts
    // as a solid, reaching 4.5.
    ASSERT_EQ(model.parts.size(), 2u);
    EXPECT_EQ(model.parts[0].data.vertices.front().color, Color::FromHex(0x102030).Rgba());
    EXPECT_EQ(model.parts[0].data.vertices.back().color, Vec4(1));
    EXPECT_EQ(model.parts[1].slot, "glow");
    EXPECT_EQ(model.lamps.at(0).color, Color::FromHex(0x102030).Rgb() * 2.0f);
    EXPECT_NEAR(model.solids.at(0).max.x, 4.5f, 0.001f);
    EXPECT_NEAR(model.GetBounds().max.x, 0.5f, 0.001f);
}

TEST_F(ModelText, CoarserFormsHaveFewerSidesYetTheSameBoundsAndChoices) {
    const Model& model = Make(R"(ball .5 sides=24 red|blue|green|yellow
torus .3,.05 @0,1,0 row=4,1,0,0 jitter=.2,0,0 red|blue|green|yellow
box .2 glow)");
    const auto colors = [](const MeshData& data) {
        std::set<std::array<float, 4>> seen;
        // Alpha is set to 1 for all, so only differences in colour count.
        for (const Vertex& vertex : data.vertices) seen.insert({vertex.color.r, vertex.color.g, vertex.color.b, 1});
        return seen;
    };
    for (const float cell : {0.03f, 0.05f, 0.085f}) {
        for (std::size_t part = 0; part < model.parts.size(); ++part) {
            const MeshData& full = model.parts[part].data;
            const MeshData& form = model.FormSource(part, cell);
            // Equality is allowed here, as a shape may have no simpler form; the first part must
            // really shrink, which is checked below.
            EXPECT_LE(form.indices.size(), full.indices.size()) << cell;
            EXPECT_LT(glm::distance(form.GetBounds().min, full.GetBounds().min), cell) << cell;
            EXPECT_LT(glm::distance(form.GetBounds().max, full.GetBounds().max), cell) << cell;
            EXPECT_EQ(colors(form), colors(full)) << "what chance chose falls the same in every form";
        }
        EXPECT_LT(model.FormSource(0, cell).indices.size(), model.parts[0].data.indices.size() * 2 / 3) << cell;
    }
}

std::size_t Triangles(const Model& model) {
    std::size_t triangles = 0;
    for (const MeshPart& part : model.parts) triangles += part.data.indices.size() / 3;
    return triangles;
}

TEST_F(ModelText, WhatAnOpaqueShapeEnclosesIsLeftOut) {
    struct Case {
        const char* outer;
        const char* inner;
        bool hidden;
        std::size_t bounding =
            0;  ///< Hidden triangles that stay, one at each side of their part's bounds that they set.
    };
    // A shape hides another only if it is closed, opaque and encloses it entirely. The box of
    // length 3 sticks out of the one of 2, glass and a half-transparent colour can be seen
    // through, and half a turn of the lathe leaves an opening.
    const Case cases[] = {
        {"ball 2", "ball .5 @.3,0,0 red", true},         {"box 2 round=0", "cyl .2,1 slot=pin", true, 6},
        {"box 2 round=0", "box 3,.5,.5 round=0", false}, {"box 2 round=0 glass", "ball .5", false},
        {"box 2 round=0 FFFFFF80", "ball .5", false},    {"lathe 0,-1 1,0 0,1 arc=180", "ball .1 @0,0,.3", false},
        {"lathe 0,-1 1,0 0,1", "ball .1 @0,0,.3", true},
    };
    for (const auto& [outer, inner, hidden, bounding] : cases) {
        // Both orders are tried, since the result must not depend on which shape is written first.
        for (const std::string& lines : {fmt::format("{}\n{}", outer, inner), fmt::format("{}\n{}", inner, outer)}) {
            const std::size_t triangles = Triangles(Make(lines));
            const std::size_t alone = Triangles(Make(outer));
            if (hidden) {
                EXPECT_GE(triangles, alone) << lines;
                EXPECT_LE(triangles, alone + bounding) << lines;
            } else {
                EXPECT_EQ(triangles, alone + Triangles(Make(inner))) << lines;
            }
        }
    }

    const Model& model = Make("box 2 round=0\nball .3 @0,0,.5 slot=pin\nball .1 @3,0,0 slot=pin");
    // The ball inside the box loses triangles, yet its part has to keep the bounds it would have
    // had without the box.
    const Bounds unhidden = Make("ball .3 @0,0,.5\nball .1 @3,0,0").GetBounds();
    EXPECT_EQ(model.PartBounds(1).min, unhidden.min);
    EXPECT_EQ(model.PartBounds(1).max, unhidden.max);
    const MeshData& pin = model.parts[1].data;
    // As many different indices as vertices means that dropped triangles left no vertices behind.
    EXPECT_EQ(std::set(pin.indices.begin(), pin.indices.end()).size(), pin.vertices.size()) << "each vertex is used";
}

TEST_F(ModelText, AMistakeNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"blob 1", ":3: there is no shape \"blob\""},
        {"cyl 1", ":3: \"1\" should be 2 to 3 numbers"},
        {"box 1 rond=.1", ":3: box does not take \"rond\""},
        {"box 1 @1,x,2", ":3: \"x\" is not a number"},
        {"box 1 mauve", ":3: \"mauve\" is not a colour"},
        {"  box 1", ":3: only the members of a group are indented"},
        {"use #it", ":1: this model uses itself"},
    };
    for (const auto& [line, message] : cases) {
        try {
            // A good line comes first, so the mistake is on the third line of the file. A model
            // that uses itself is reported at its item instead, on the first.
            Make(std::string("box 1\n") + line);
            ADD_FAILURE() << line;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string_view(error.what()).ends_with(message)) << error.what();
        }
    }
}

}  // namespace
}  // namespace keyhole::engine
