/*
 * Draws sprites with one unit square that a world's sprites share; size and turning come from each
 * sprite's placement, so the mesh itself is never changed.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace keyhole::engine {

namespace {

/// The square that all of a world's sprites share.
struct SpriteSquare : System {
    // Each side has its own four corners, because the normals differ. The second quad runs
    // backwards so that its front faces the other way.
    SpriteSquare() {
        MeshData& data = mesh.parts.emplace_back().data;
        for (const float side : {-1.0f, 1.0f}) {
            for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
                data.Add({Vec3(corner - 0.5f, 0), kForward * side, corner});
            }
        }
        data.AddQuad(0, 1, 2, 3);
        data.AddQuad(7, 6, 5, 4);
    }

    Mesh mesh;
};

}  // namespace

void SpriteRenderer::Fields(FieldVisitor& field) {
    field("size", size);
    field("billboard", billboard);
    Renderer::Fields(field);
}

const Mesh* SpriteRenderer::GetMesh() const {
    return &GetWorld().Use<SpriteSquare>().mesh;
}

const Mat4& SpriteRenderer::Placement(const DrawList* list) const {
    _placement = GetTransform().Matrix();
    if (billboard && list) {
        const Vec3 axes[] = {list->view.right, list->view.up, list->view.forward};
        // Takes the view's directions but keeps the length of each axis, and so the object's
        // scale; the position in the fourth column stays.
        for (int axis = 0; axis < 3; ++axis) _placement[axis] = Vec4(axes[axis] * glm::length(_placement[axis]), 0);
    }
    // Multiplied on the right, so the size applies along the sprite's own axes, after any turn to
    // the view.
    _placement = glm::scale(_placement, Vec3(size, 1));
    return _placement;
}

}  // namespace keyhole::engine
