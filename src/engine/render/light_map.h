#pragma once

#include <functional>
#include <memory>

#include "engine/math/math.h"

namespace keyhole::engine {

namespace gl {
class Texture;
}

/// Light on a level floor, a grid of texels across the world's x and z that a shader reads smoothly between them. A
/// floor that takes its light from here needs two triangles a cell however finely its light changes, where light in
/// its vertices needs a vertex at each texel. The texels are found only as the texture is made, and kept only there.
class LightMap {
public:
    /// The first texel is the light at `corner`, and each row of texels runs along +x, `spacing` apart.
    LightMap(Vec3 corner, float spacing, Vec2i size, std::function<Vec3(Vec3)> lightAt);

    /// Read as the shader reads it: from texel to texel in a straight line, and the edge's texel beyond the edge.
    Vec3 At(Vec3 position) const;
    /// Scale and shift that take a position's x and z to where the shader reads.
    Vec4 Placement() const;
    /// Made on first use, so it needs a GL context.
    const gl::Texture& GetTexture() const;

private:
    Vec3 Texel(Vec2i at) const;

    Vec3 _corner;
    float _spacing;
    Vec2i _size;
    std::function<Vec3(Vec3)> _lightAt;
    mutable std::shared_ptr<gl::Texture> _texture;
};

}  // namespace keyhole::engine
