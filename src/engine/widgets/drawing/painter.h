#pragma once

#include "engine/widgets/drawing/texture_store.h"

namespace keyhole::engine {

/// The one thing that widgets are made of: a box, rounded or not, coloured and perhaps textured.
struct PaintedBox {
    Rect rect;
    Color top;
    Color bottom = top;
    float radius = 0;
    float softness = 0;
    float ring = 0;  ///< Above zero, only this much of the rim is drawn.
    /// A shape drawn later, over this one: where that one is opaque throughout, this one is left out.
    const PaintedBox* coveredBy = nullptr;

    const TextureRegion* region = nullptr;
    Rect regionRect;  ///< Where the whole region would lie.
    /// Texels are multiplied and lifted by these, which turns a distance field into a glyph.
    float gain = 1;
    float bias = 0;
    bool grey = false;
};

/// Keeps what lies on the side of a line that its normal points to.
struct Cut {
    Vec2 point;
    Vec2 normal;
};

/// Gathers shapes into triangles in pixel space, in as few batches as it can.
class Painter {
public:
    struct Vertex {
        Vec4 positionAndUv;
        Vec4 color;
        Vec2 fromCenter;
        Vec4 outline;  ///< Half the size less the radius; the radius; one over the fading width.
        Vec4 look;     ///< Gain, bias, greyness, ring.
    };
    struct Batch {
        const gl::Texture* texture;  ///< None when its shapes are all plain.
        Rect clip;
        bool opaque;
        int first;
        int count;
    };

    explicit Painter(TextureStore& textures) : _textures(textures) {}

    /// Forgets what was drawn. A shape that hides all of `screen` will do so too.
    void Begin(const Rect& screen);
    /// For the shapes that follow.
    void SetSpace(const Mat4& toPixels, float alpha, const Rect& clip);
    void Draw(const PaintedBox& shape, std::span<const Cut> cuts = {});

    TextureStore& Textures() const { return _textures; }
    /// Pixels to a unit of the current space.
    float PixelScale() const { return _pixelScale; }

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<Batch>& Batches() const { return _batches; }
    bool CoversScreen() const { return _coversScreen; }

private:
    Vec2 ToPixels(Vec2 point) const { return Vec2(_toPixels * Vec4(point, 0, 1)); }
    void Extend(const gl::Texture* texture, bool opaque, bool large, int count);

    TextureStore& _textures;
    Rect _screen;
    Mat4 _toPixels{1};
    float _pixelScale = 1;
    float _alpha = 1;
    Rect _clip;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    bool _coversScreen = false;
    bool _batchIsLarge = false;
};

}  // namespace keyhole::engine
