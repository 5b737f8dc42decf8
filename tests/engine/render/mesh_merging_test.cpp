/*
 * Checks two operations that rework a mesh: joining vertices that differ only in their normals,
 * and moving the triangles of closed pieces to the front of the index list. Meshes are built by
 * hand or from shapes, and shapes go through Welded before ClosedFirst sees them. Merging may
 * renumber vertices, so the result is compared corner by corner through the indices. ClosedFirst
 * returns how many leading indices belong to closed pieces, 0 if there are none.
 */
#include "engine/render/mesh_merging.h"

#include "engine/modelling/shapes.h"

#include <gtest/gtest.h>

namespace keyhole::engine {
namespace {

/// Two squares that meet at a crease along x = 0, each with the normal of its own face.
MeshData Crease(Vec4 colorOfOneCorner) {
    MeshData mesh;
    for (const Vec3& normal : {kUp, kRight}) {
        const std::uint32_t first = mesh.Add({{0, 0, 0}, normal, {0, 0}});
        mesh.Add({{0, 0, 1}, normal, {0, 1}});
        mesh.Add({normal.y > 0 ? Vec3(1, 0, 1) : Vec3(0, -1, 1), normal, {1, 1}});
        mesh.Add({normal.y > 0 ? Vec3(1, 0, 0) : Vec3(0, -1, 0), normal, {1, 0}});
        mesh.AddQuad(first, first + 1, first + 2, first + 3);
    }
    // Vertex 4 is the second square's corner at the origin, the twin of vertex 0, so its color
    // decides whether that pair may merge.
    mesh.vertices[4].color = colorOfOneCorner;
    return mesh;
}

TEST(MeshMerging, VerticesThatOnlyTheirNormalsTellApartBecomeOne) {
    // Eight vertices go in and the crease holds two pairs, so 8 - 2 = 6 remain; another color on
    // vertex 4 keeps its pair apart and leaves 7.
    for (const auto& [color, vertices] : {std::pair(Vec4(1), 6), std::pair(Vec4(0.5f), 7)}) {
        MeshData mesh = Crease(color);
        const MeshData before = mesh;
        MergeUnlitTwins(mesh);
        EXPECT_EQ(mesh.vertices.size(), vertices);
        ASSERT_EQ(mesh.indices.size(), before.indices.size());
        for (std::size_t corner = 0; corner < mesh.indices.size(); ++corner) {
            const Vertex& now = mesh.vertices[mesh.indices[corner]];
            const Vertex& was = before.vertices[before.indices[corner]];
            EXPECT_EQ(now.position, was.position);
            EXPECT_EQ(now.color, was.color);
            EXPECT_EQ(now.uv, was.uv);
        }
    }
}

TEST(MeshMerging, PiecesThatEncloseSpaceComeFirstOnceWelded) {
    const auto welded = [](const MeshData& mesh) { return Welded(mesh, 0.001f); };
    const MeshData box = welded(shapes::Box(Vec3(1), 0));
    const MeshData rounded = welded(shapes::Box(Vec3(1), 0.2f));
    const MeshData turned = welded(shapes::Lathe(std::vector<Vec2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 12));
    const MeshData lidless = welded(shapes::Lathe(std::vector<Vec2>{{1, 0}, {1, 1}}, 12));
    const MeshData square = welded(shapes::Quad(Vec2(1)));
    MeshData missingFace = box;
    missingFace.indices.resize(box.indices.size() - 6);
    MeshData turnedOver = box;
    // Swapping two corners reverses the winding of a single triangle, which is enough for the
    // whole box to count as open.
    std::swap(turnedOver.indices[0], turnedOver.indices[1]);
    const auto with = [&](MeshData mesh, const MeshData& other, float apart) {
        // The sum is welded again so that corners that now coincide, as with two boxes 1 apart,
        // become shared.
        mesh.Append(other, glm::translate(Mat4(1), Vec3(apart, 0, 0)));
        return welded(mesh);
    };
    const std::vector<std::tuple<const char*, MeshData, std::size_t>> cases{
        {"a box", box, box.indices.size()},
        {"a rounded box", rounded, rounded.indices.size()},
        {"a turned shape from the axis to the axis", turned, turned.indices.size()},
        {"a turned shape without lids", lidless, 0},
        {"a square", square, 0},
        {"a box short of one face", missingFace, 0},
        {"a box with one face turned over", turnedOver, 0},
        {"two boxes that share a face", with(box, box, 1), 0},
        {"a square and a box apart", with(square, box, 3), box.indices.size()},
        {"nothing", MeshData{}, 0},
    };
    for (auto [name, mesh, closed] : cases) {
        const std::size_t indices = mesh.indices.size();
        EXPECT_EQ(ClosedFirst(mesh), closed) << name;
        EXPECT_EQ(mesh.indices.size(), indices) << name;
    }
    MeshData mixed = with(square, box, 3);
    const std::size_t closed = ClosedFirst(mixed);
    for (std::size_t corner = 0; corner < closed; ++corner) {
        // The square comes first in the mesh as built, so this holds only if the box's triangles
        // were moved ahead of it.
        EXPECT_GT(mixed.vertices[mixed.indices[corner]].position.x, 2) << "only the box comes first";
    }
}

}  // namespace
}  // namespace keyhole::engine
