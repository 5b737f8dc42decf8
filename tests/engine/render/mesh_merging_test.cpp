#include "engine/render/mesh_merging.h"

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
    mesh.vertices[4].color = colorOfOneCorner;
    return mesh;
}

TEST(MeshMerging, VerticesThatOnlyTheirNormalsTellApartBecomeOne) {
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

}  // namespace
}  // namespace keyhole::engine
