/*
 * Gives a floor's light in two ways that must agree: At mixes four texels on the CPU, and
 * GetTexture uploads the whole grid for the shader. Both find each texel through the callback, and
 * Placement says where in the grid a position reads.
 */
#include "engine/render/light_map.h"

#include "engine/render/gl/gl.h"

namespace keyhole::engine {

LightMap::LightMap(Vec3 corner, float spacing, Vec2i size, std::function<Vec3(Vec3)> lightAt)
    : _corner(corner), _spacing(spacing), _size(size), _lightAt(std::move(lightAt)) {}

Vec3 LightMap::Texel(Vec2i at) const {
    return _lightAt(_corner + Vec3(at.x, 0, at.y) * _spacing);
}

Vec3 LightMap::At(Vec3 position) const {
    const Vec4 placement = Placement();
    const Vec2 read = Vec2(position.x, position.z) * Vec2(placement) + Vec2(placement.z, placement.w);
    const Vec2 texel = glm::clamp(read * Vec2(_size) - 0.5f, Vec2(0), Vec2(_size - 1));
    // Keeps low + 1 inside the grid. On the last of 4 texels, texel is 3, low is 2 and part is 1,
    // which gives exactly the edge's texel.
    const Vec2i low = glm::min(Vec2i(texel), _size - 2);
    const Vec2 part = texel - Vec2(low);
    return glm::mix(glm::mix(Texel(low), Texel(low + Vec2i(1, 0)), part.x),
                    glm::mix(Texel(low + Vec2i(0, 1)), Texel(low + Vec2i(1, 1)), part.x), part.y);
}

Vec4 LightMap::Placement() const {
    // A texel's middle is where its light was found.
    const Vec2 scale = 1.0f / (_spacing * Vec2(_size));
    // At the corner itself this leaves 0.5 / size, the middle of the first texel.
    const Vec2 shift = (0.5f - Vec2(_corner.x, _corner.z) / _spacing) / Vec2(_size);
    return {scale, shift};
}

const gl::Texture& LightMap::GetTexture() const {
    return gl::Perishable::Use(_texture, [this] {
        std::vector<Vec4> texels;
        texels.reserve(std::size_t{1} * _size.x * _size.y);
        for (int row = 0; row < _size.y; ++row) {
            for (int column = 0; column < _size.x; ++column) texels.emplace_back(Texel({column, row}), 1);
        }
        return gl::Texture(_size, texels);
    });
}

}  // namespace keyhole::engine
