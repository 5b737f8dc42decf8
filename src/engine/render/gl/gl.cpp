#include "engine/render/gl/gl.h"

#include <GLES3/gl3.h>
// Needs the one above.
#include <GLES2/gl2ext.h>
#include <fmt/core.h>

#include <bit>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace keyhole::engine::gl {

namespace {

constexpr int kSamples = 4;
constexpr float kAnisotropy = 8;
/// The software driver fills in pixels only once it is handed what was drawn. Handing it over every so many triangles
/// lets its threads fill in what is near, which is drawn first, while the rest of the frame is being prepared. Each
/// hand-over also costs it a good deal, as it wakes every thread and walks every tile, so a frame goes in two to four
/// parts: with fifteen threads a round's frames draw 4 to 10 in a hundred faster so than in parts of 3,000 triangles,
/// and with three or seven threads no slower than in parts of 6,000. A tiled graphics card would store and reload the
/// picture at each hand-over, so it is handed none.
constexpr int kTrianglesPerBatch = 12000;

Counters counters;
int trianglesInBatch = 0;

template <auto Generate, auto Delete>
Handle Make() {
    GLuint name = 0;
    Generate(1, &name);
    return {name, [](GLuint made) { Delete(1, &made); }};
}

Handle Compile(GLenum stage, std::string_view name, const std::string& source) {
    Handle shader(glCreateShader(stage), [](GLuint made) { glDeleteShader(made); });
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
    throw std::runtime_error(fmt::format("the shader {} does not compile: {}", name, log));
}

Handle AttachBuffer(GLenum attachment, GLenum format, Vec2i size, bool multisampled) {
    Handle buffer = Make<glGenRenderbuffers, glDeleteRenderbuffers>();
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, multisampled ? kSamples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

std::string_view StringOf(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    if (!text) throw std::runtime_error("there is no GL context to draw with");
    return text;
}

/// Gives `on` back.
bool Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
    return on;
}

GLenum FormatOf(const TextureOptions& options) {
    return options.channels == 1 ? GL_RED : GL_RGBA;
}

GLint InternalFormatOf(const TextureOptions& options) {
    return options.channels == 1 ? GL_R8 : GL_RGBA8;
}

/// The next level of a mipmap: each texel is the mean of the two by two above it; an odd size repeats its edge.
std::vector<std::uint8_t> Halved(std::span<const std::uint8_t> pixels, Vec2i size, int channels) {
    const Vec2i half = glm::max(size / 2, 1);
    const auto index = [channels](int x, int y, int width) { return (std::size_t{1} * y * width + x) * channels; };
    std::vector<std::uint8_t> smaller(index(0, half.y, half.x));
    for (int y = 0; y < half.y; ++y) {
        const int rows[] = {2 * y, std::min(2 * y + 1, size.y - 1)};
        for (int x = 0; x < half.x; ++x) {
            const int columns[] = {2 * x, std::min(2 * x + 1, size.x - 1)};
            for (int channel = 0; channel < channels; ++channel) {
                int sum = 2;  // Rounds to the nearest.
                for (const int row : rows) {
                    for (const int column : columns) sum += pixels[index(column, row, size.x) + channel];
                }
                smaller[index(x, y, half.x) + channel] = static_cast<std::uint8_t>(sum / 4);
            }
        }
    }
    return smaller;
}

int LevelsOf(Vec2i size) {
    return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))));
}

/// Fills the levels below the first of the texture that is bound. The software driver makes them by drawing, after
/// which every draw that reads the texture waits for the frame so far to be finished: a few milliseconds each.
void UploadMipmaps(std::span<const std::uint8_t> pixels, Vec2i size, const TextureOptions& options) {
    std::vector<std::uint8_t> level;
    for (int index = 1; size != Vec2i(1); ++index) {
        level = Halved(index == 1 ? pixels : std::span<const std::uint8_t>(level), size, options.channels);
        size = glm::max(size / 2, 1);
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, size.x, size.y, FormatOf(options), GL_UNSIGNED_BYTE, level.data());
    }
}

}  // namespace

Texture::Texture(Vec2i size, const std::uint8_t* pixels, TextureOptions options)
    : _handle(Make<glGenTextures, glDeleteTextures>()), _size(size), _options(options) {
    const std::size_t bytes = std::size_t{1} * size.x * size.y * options.channels;
    const std::vector<std::uint8_t> zeros(pixels ? 0 : bytes);
    if (!pixels) pixels = zeros.data();
    Bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Room for every level at once: levels given one by one would each be kept apart, and copied together later.
    glTexStorage2D(GL_TEXTURE_2D, options.mipmaps ? LevelsOf(size) : 1, InternalFormatOf(options), size.x, size.y);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, FormatOf(options), GL_UNSIGNED_BYTE, pixels);
    // Blending two sizes doubles what a pixel costs the processor.
    const GLint shrunk = IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? shrunk : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (options.mipmaps && IsSoftware()) {
        UploadMipmaps({pixels, bytes}, size, options);
    } else if (options.mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    // Keeps floors sharp into the distance.
    if (options.mipmaps && !IsSoftware() &&
        StringOf(GL_EXTENSIONS).find("texture_filter_anisotropic") != std::string::npos) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, kAnisotropy);
    }
}

Texture::Texture(Vec2i size, std::span<const Vec4> texels)
    : _handle(Make<glGenTextures, glDeleteTextures>()), _size(size) {
    Bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA16F, size.x, size.y);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_FLOAT, texels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
}

void Texture::Update(Vec2i corner, Vec2i size, const std::uint8_t* pixels) {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, FormatOf(_options), GL_UNSIGNED_BYTE, pixels);
    if (_options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
    if (unit != 0) glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _handle);
    if (unit != 0) glActiveTexture(GL_TEXTURE0);
}

Program::Program(std::string_view name, std::string_view source, const std::vector<std::string>& defines)
    : _handle(glCreateProgram(), [](GLuint made) { glDeleteProgram(made); }) {
    std::vector<Handle> shaders;
    for (const auto& [stage, mark] : {std::pair{GL_VERTEX_SHADER, "VERTEX"}, {GL_FRAGMENT_SHADER, "FRAGMENT"}}) {
        std::string text = fmt::format("#version 300 es\nprecision highp float;\n#define {}\n", mark);
        text += stage == GL_VERTEX_SHADER ? "#define VARYING out\n" : "#define VARYING in\n";
        for (const std::string& define : defines) text += "#define " + define + '\n';
        glAttachShader(_handle, shaders.emplace_back(Compile(stage, name, text.append("#line 1\n").append(source))));
    }
    glLinkProgram(_handle);
    // A shader that stays attached keeps all that the compiler made of it.
    for (const Handle& shader : shaders) glDetachShader(_handle, shader);
    char text[1024] = "";
    GLint value = 0;
    glGetProgramiv(_handle, GL_LINK_STATUS, &value);
    if (!value) {
        glGetProgramInfoLog(_handle, sizeof(text), nullptr, text);
        throw std::runtime_error(fmt::format("the shader {} does not link: {}", name, text));
    }
    glGetProgramiv(_handle, GL_ACTIVE_UNIFORMS, &value);
    for (int i = 0; i < value; ++i) {
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_handle, i, sizeof(text), nullptr, &size, &type, text);
        _uniforms.emplace_back(text, glGetUniformLocation(_handle, text));
    }
}

void Program::Use() const {
    glUseProgram(_handle);
}

int Program::Find(NameHash uniform) const {
    for (const auto& [name, location] : _uniforms) {
        if (name == uniform) return location;
    }
    return -1;
}

void Program::Set(NameHash uniform, float value) const {
    glUniform1f(Find(uniform), value);
}
void Program::Set(NameHash uniform, int value) const {
    glUniform1i(Find(uniform), value);
}
void Program::Set(NameHash uniform, Vec2 value) const {
    glUniform2fv(Find(uniform), 1, &value.x);
}
void Program::Set(NameHash uniform, Vec3 value) const {
    glUniform3fv(Find(uniform), 1, &value.x);
}
void Program::Set(NameHash uniform, Vec4 value) const {
    glUniform4fv(Find(uniform), 1, &value.x);
}
void Program::Set(NameHash uniform, const Mat4& value) const {
    glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, &value[0].x);
}

Geometry::Geometry(std::initializer_list<int> layout)
    : _array(Make<glGenVertexArrays, glDeleteVertexArrays>()),
      _vertices(Make<glGenBuffers, glDeleteBuffers>()),
      _indices(Make<glGenBuffers, glDeleteBuffers>()) {
    ++counters.geometriesMade;
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    const int stride = std::accumulate(layout.begin(), layout.end(), 0) * sizeof(float);
    std::uintptr_t offset = 0;
    GLuint location = 0;
    for (const int floats : layout) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        offset += floats * sizeof(float);
    }
}

void Geometry::Upload(std::span<const std::byte> bytes, std::size_t vertexCount,
                      std::span<const std::uint32_t> indices) {
    // What is filled a second time will be filled again and again.
    const GLenum usage = _count > 0 ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    _indexed = !indices.empty();
    _count = static_cast<int>(_indexed ? indices.size() : vertexCount);
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, bytes.size(), bytes.data(), usage);
    if (_indexed) glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
}

void Geometry::Draw(int first, int count) const {
    if (count == 0) return;
    glBindVertexArray(_array);
    if (_indexed) {
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(first * sizeof(std::uint32_t)));
    } else {
        glDrawArrays(GL_TRIANGLES, first, count);
    }
    ++counters.drawCalls;
    counters.triangles += count / 3;
    // Counted only where it is handed over, or the count would grow without end.
    if (!IsSoftware()) return;
    trianglesInBatch += count / 3;
    if (trianglesInBatch < kTrianglesPerBatch) return;
    glFlush();
    trianglesInBatch = 0;
}

Target::Target(Vec2i size, bool multisampled) : _size(size), _frame(Make<glGenFramebuffers, glDeleteFramebuffers>()) {
    Bind();
    if (multisampled) {
        _samples = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, true);
    } else {
        _texture.emplace(size, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->_handle, 0);
    }
    _depth = AttachBuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, multisampled);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("cannot draw at {} x {}", size.x, size.y));
    }
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _frame);
    glViewport(0, 0, _size.x, _size.y);
}

void Target::BindWindow(Vec2i size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

void Target::CopyTo(const Target* other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frame);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other ? static_cast<GLuint>(other->_frame) : 0);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Target::Read() const {
    const std::size_t row = _size.x * 4;
    Bitmap bitmap{_size, std::vector<std::uint8_t>(row * _size.y)};
    Bind();
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (int y = 0; y < _size.y / 2; ++y) {
        const auto low = bitmap.pixels.begin() + row * y;
        std::swap_ranges(low, low + row, bitmap.pixels.begin() + row * (_size.y - 1 - y));
    }
    return bitmap;
}

void SetBlending(Blending blending) {
    if (Switch(GL_BLEND, blending != Blending::Off)) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SetDepth(DepthTest test, bool write) {
    if (Switch(GL_DEPTH_TEST, test != DepthTest::Off)) glDepthFunc(test == DepthTest::Nearer ? GL_LEQUAL : GL_GREATER);
    glDepthMask(write);
}

void SetDepthRange(float nearest, float farthest) {
    glDepthRangef(nearest, farthest);
}

void SetCulling(Culling culling) {
    glFrontFace(GL_CW);
    if (Switch(GL_CULL_FACE, culling != Culling::Off)) glCullFace(culling == Culling::Back ? GL_BACK : GL_FRONT);
}

void SetStencil(StencilTest test, int reference, StencilWrite write) {
    constexpr GLenum kTests[] = {GL_ALWAYS, GL_ALWAYS, GL_EQUAL, GL_NOTEQUAL, GL_GREATER};
    constexpr GLenum kWrites[] = {GL_KEEP, GL_REPLACE, GL_INCR};
    if (!Switch(GL_STENCIL_TEST, test != StencilTest::Off)) return;
    glStencilFunc(kTests[static_cast<int>(test)], reference, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, kWrites[static_cast<int>(write)]);
}

void SetColorWrite(bool write) {
    glColorMask(write, write, write, write);
}

void SetScissor(Vec2i corner, Vec2i size) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, std::max(size.x, 0), std::max(size.y, 0));
}

void ClearScissor() {
    glDisable(GL_SCISSOR_TEST);
}

void Clear(Color color) {
    glDepthMask(GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void ClearStencil() {
    glClear(GL_STENCIL_BUFFER_BIT);
}

void Finish() {
    glFinish();
}

void ReleaseCompiler() {
    glReleaseShaderCompiler();
}

bool IsSoftware() {
    // One driver draws for the whole process; asking it is not free, and draws and textures ask often.
    static const bool software = [] {
        const std::string_view name = StringOf(GL_RENDERER);
        return name.starts_with("llvmpipe") || name.starts_with("softpipe") || name.find("Software") != name.npos;
    }();
    return software;
}

Counters TakeCounters() {
    return std::exchange(counters, {});
}

}  // namespace keyhole::engine::gl
