#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/gl.h"

namespace keyhole::engine {

/// Draws particles, halos and shadows, any number in one call.
class QuadPass {
public:
    explicit QuadPass(Content& content);

    /// Sorts them, farthest first. Those nearer than `fadeDepth` fade, so that none fills the screen.
    void Draw(const DrawList& list, std::vector<QuadItem>& quads, float fadeDepth = 0);

private:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Vec4 color;
    };

    gl::Program _program;
    gl::Texture _shapes;
    gl::Geometry _geometry{3, 2, 4};
    std::vector<Corner> _corners;
};

}  // namespace keyhole::engine
