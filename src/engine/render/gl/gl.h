#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/content/name_hash.h"
#include "engine/math/color.h"
#include "engine/platform/bitmap.h"
#include "engine/render/gl/perishable.h"

/// The little of OpenGL ES 3.0 that the engine uses. All of it needs a current context, the destructors too.
namespace keyhole::engine::gl {

/// Owns one GL object.
class Handle {
public:
    using Delete = void (*)(unsigned);

    Handle() = default;
    Handle(unsigned name, Delete destroy) : _name(name), _destroy(destroy) {}
    Handle(Handle&& other) noexcept { *this = std::move(other); }
    Handle& operator=(Handle&& other) noexcept {
        std::swap(_name, other._name);
        std::swap(_destroy, other._destroy);
        return *this;
    }
    ~Handle() {
        if (_destroy) _destroy(_name);
    }

    operator unsigned() const { return _name; }

private:
    unsigned _name = 0;
    Delete _destroy = nullptr;
};

struct TextureOptions {
    int channels = 4;  ///< Or 1, which reads as red.
    bool repeat = false;
    bool mipmaps = false;
};

/// The first row of pixels lies at v = 0.
class Texture final : public Perishable {
public:
    /// Without pixels it starts as zeros.
    Texture(Vec2i size, const std::uint8_t* pixels, TextureOptions options = {});
    explicit Texture(const Bitmap& bitmap, TextureOptions options = {})
        : Texture(bitmap.size, bitmap.pixels.data(), options) {}
    /// Half floats, read smoothly between texels and clamped at the edges, for values that may exceed 1.
    Texture(Vec2i size, std::span<const Vec4> texels);

    /// Not for one of half floats.
    void Update(Vec2i corner, Vec2i size, const std::uint8_t* pixels);
    /// A shader's first sampler reads unit 0; one with a second sets which unit it reads.
    void Bind(int unit = 0) const;
    Vec2i Size() const { return _size; }

private:
    friend class Target;

    void Free() override { _handle = {}; }

    Handle _handle;
    Vec2i _size;
    TextureOptions _options;
};

class Program {
public:
    /// One source for both stages, which sees VERTEX or FRAGMENT defined, and the given names. The version and the
    /// precision are supplied. Throws a std::runtime_error with the compiler's words.
    Program(std::string_view name, std::string_view source, const std::vector<std::string>& defines = {});

    void Use() const;
    /// On the program in use; a uniform that it lacks is ignored.
    void Set(NameHash uniform, float value) const;
    /// Also the texture unit of a sampler.
    void Set(NameHash uniform, int value) const;
    void Set(NameHash uniform, Vec2 value) const;
    void Set(NameHash uniform, Vec3 value) const;
    void Set(NameHash uniform, Vec4 value) const;
    void Set(NameHash uniform, const Mat4& value) const;

private:
    int Find(NameHash uniform) const;

    Handle _handle;
    std::vector<std::pair<NameHash, int>> _uniforms;
};

/// Triangles on the GPU. A vertex is a row of floats; the layout says how many go to each attribute location.
class Geometry final : public Perishable {
public:
    explicit Geometry(std::initializer_list<int> layout);

    /// Replaces what it holds. Without indices, every three vertices are a triangle.
    template <class V>
    void Upload(const std::vector<V>& vertices, std::span<const std::uint32_t> indices = {}) {
        Upload(std::as_bytes(std::span(vertices)), vertices.size(), indices);
    }
    void Draw() const { Draw(0, _count); }
    /// Of the indices, or of the vertices when there are none.
    int Count() const { return _count; }
    /// A run of the indices, or of the vertices when there are none.
    void Draw(int first, int count) const;

private:
    void Upload(std::span<const std::byte> bytes, std::size_t vertexCount, std::span<const std::uint32_t> indices);
    void Free() override { _array = {}, _vertices = {}, _indices = {}; }

    Handle _array;
    Handle _vertices;
    Handle _indices;
    int _count = 0;
    bool _indexed = false;
};

/// A place to draw other than the window, with depth and stencil.
class Target {
public:
    Target(Vec2i size, bool multisampled = false);

    /// These also set the viewport.
    void Bind() const;
    static void BindWindow(Vec2i size);
    /// Copies its colours to a target of its size that is not multisampled, or to the window.
    void CopyTo(const Target* other) const;

    /// These two are for a target that is not multisampled.
    const Texture& Colors() const { return *_texture; }
    Bitmap Read() const;
    Vec2i Size() const { return _size; }

private:
    Vec2i _size;
    Handle _frame;
    Handle _samples;
    Handle _depth;
    std::optional<Texture> _texture;
};

enum class Blending { Off, Premultiplied };
enum class DepthTest { Off, Nearer, Farther };
enum class Culling { Off, Back, Front };
enum class StencilTest { Off, Always, Equal, NotEqual, Below };  ///< Below: where the mark is under the reference.
enum class StencilWrite { Keep, Replace, Increment };

void SetBlending(Blending blending);
void SetDepth(DepthTest test, bool write = false);
void SetDepthRange(float nearest, float farthest);
void SetCulling(Culling culling);
/// What passes both this test and the depth test is written.
void SetStencil(StencilTest test, int reference = 0, StencilWrite write = StencilWrite::Keep);
void SetColorWrite(bool write);
/// In pixels from the bottom left.
void SetScissor(Vec2i corner, Vec2i size);
void ClearScissor();
/// Colour, depth and stencil.
void Clear(Color color);
void ClearStencil();
/// Waits until everything asked for is drawn.
void Finish();
/// Frees what the shader compiler holds, until another program needs it.
void ReleaseCompiler();
/// Whether the processor does the drawing.
bool IsSoftware();

struct Counters {
    int drawCalls = 0;
    int triangles = 0;
    int geometriesMade = 0;
};
/// What was drawn since the last call.
Counters TakeCounters();

}  // namespace keyhole::engine::gl
