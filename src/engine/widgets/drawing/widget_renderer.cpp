/*
 * Paints widgets into triangles on the CPU and then draws those, for the screen's overlay and for
 * canvases in the world. The screen is painted either when Graphics asks whether it is covered or,
 * failing that, in DrawScreen, and `_screenIsPainted` keeps the second from repeating the first. A
 * world canvas is painted and drawn in one go, so all of them can share a painter. The device
 * behind both is made at the first painting.
 */
#include "engine/widgets/drawing/widget_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/graphics.h"
#include "engine/render/view.h"
#include "engine/scene/world.h"
#include "engine/widgets/drawing/painter.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/widget_system.h"
#include "engine/widgets/world_canvas.h"

namespace keyhole::engine {

namespace {

constexpr std::string_view kShader = "shaders/widgets.glsl";
// Keeps the depth above zero for a canvas beside or behind the camera, as Draw divides by the
// pixel size that comes from it.
constexpr float kNearestCanvas = 0.1f;

// Sets the space again for each graphic, because the painter applies the latest one to whatever is
// drawn next.
void PaintObject(Painter& painter, Object& object, const WidgetState& state, const Mat4& worldToPixels) {
    if (state.alpha <= 0) return;
    ForEachEnabled<Graphic>(object, [&](Graphic& graphic) {
        painter.SetSpace(worldToPixels * object.GetTransform().Matrix(), state.alpha, state.clip);
        graphic.Paint(painter);
    });
}

}  // namespace

struct WidgetRenderer::Device {
    explicit Device(World& world)
        : textures(world),
          plain(kShader, world.GetContent().ReadText(kShader)),
          textured(kShader, world.GetContent().ReadText(kShader), {"TEXTURED"}) {
        speck.Upload(std::vector<Painter::Vertex>(3));
    }

    /// The driver finishes a shader for each way that it is drawn only when it is first drawn so, as when a round first
    /// shows a player's picture, which has mipmaps. So each way is drawn once, one a frame from the first, as a
    /// triangle that covers nothing: the screen's canvases and the world's, opaque and blended, plain and with each
    /// kind of texture. Sizes that are powers of two and sizes that are not are read in different ways.
    void WarmUpNext() {
        constexpr int kTextureKinds = 5;
        constexpr int kSteps = 2 * 2 * kTextureKinds;
        if (warmUpStep == kSteps) return;
        const int step = warmUpStep++;
        // Kind 0 is plain, 1 and 2 are textures of 2 and 3 pixels a side, and 3 and 4 the same
        // with mipmaps. Step 13, for instance, is kind 3 with the depth test on and blending off.
        const int kind = step % kTextureKinds;
        gl::SetDepth(step / (2 * kTextureKinds) ? gl::DepthTest::Nearer : gl::DepthTest::Off);
        gl::SetBlending(step / kTextureKinds % 2 ? gl::Blending::Premultiplied : gl::Blending::Off);
        std::optional<gl::Texture> texture;
        if (kind > 0) texture.emplace(Vec2i(kind % 2 ? 2 : 3), nullptr, gl::TextureOptions{.mipmaps = kind > 2});
        (texture ? textured : plain).Use();
        if (texture) texture->Bind();
        speck.Draw();
        // Draw sets no depth test of its own, so the one of a warm-up step must not linger into
        // the screen's widgets.
        gl::SetDepth(gl::DepthTest::Off);
        gl::SetBlending(gl::Blending::Premultiplied);
    }

    void Draw(const Painter& painter, const Mat4& pixelsToClip, bool onScreen) {
        if (painter.Vertices().empty()) return;
        geometry.Upload(painter.Vertices());
        // Uniforms belong to a program, so both need the matrix before the batches switch between
        // them.
        for (const gl::Program* program : {&plain, &textured}) {
            program->Use();
            program->Set("pixelsToClip", pixelsToClip);
        }
        for (const Painter::Batch& batch : painter.Batches()) {
            (batch.texture ? textured : plain).Use();
            if (batch.texture) batch.texture->Bind();
            gl::SetBlending(batch.opaque ? gl::Blending::Off : gl::Blending::Premultiplied);
            // Both corners are rounded before they are subtracted, so that clips which touch share
            // an edge: 10.4 to 20.6 becomes 10 to 21. In the world the clip is no screen area,
            // hence no scissor.
            const Vec2i corner = glm::round(batch.clip.min);
            if (onScreen) gl::SetScissor(corner, Vec2i(glm::round(batch.clip.max)) - corner);
            geometry.Draw(batch.first, batch.count);
        }
        gl::ClearScissor();
        gl::SetBlending(gl::Blending::Premultiplied);
    }

    TextureStore textures;
    // The painters hold a reference to `textures`, which therefore has to be declared before them.
    Painter screenPainter{textures};
    Painter worldPainter{textures};
    gl::Program plain;
    gl::Program textured;
    // Floats in each attribute, in the order of Painter::Vertex; the two must change together.
    gl::Geometry geometry{4, 4, 2, 4, 4};
    gl::Geometry speck{4, 4, 2, 4, 4};
    int warmUpStep = 0;
};

WidgetRenderer::WidgetRenderer(World& world) : _world(world) {
    Graphics& graphics = world.Use<Graphics>();
    graphics.Overlay.Add(this, &WidgetRenderer::DrawScreen);
    // Only painting tells whether a shape hides the whole screen, so the question costs a full
    // walk, whose result DrawScreen then uses.
    graphics.isCovered = [this] {
        PaintScreen();
        return _device->screenPainter.CoversScreen();
    };
}

// Defined here, where Device is complete and can be deleted.
WidgetRenderer::~WidgetRenderer() = default;

WidgetRenderer::Device& WidgetRenderer::GetDevice() {
    if (!_device) _device = std::make_unique<Device>(_world);
    return *_device;
}

void WidgetRenderer::Prepare(const Sprite& sprite) {
    if (_device) _device->textures.Prepare(sprite);
}

void WidgetRenderer::PaintScreen() {
    // Comes before the walk so that pictures which are ready can be shown in it, and creates the
    // device that the next line uses.
    GetDevice().textures.MakePrepared();
    Painter& painter = _device->screenPainter;
    painter.Begin({Vec2(0), ScreenSize()});
    GetWidgets().Walk(
        [&painter](Object& object, const WidgetState& state) { PaintObject(painter, object, state, Mat4(1)); });
    _screenIsPainted = true;
}

void WidgetRenderer::DrawScreen(Vec2i size) {
    if (!_screenIsPainted) PaintScreen();
    _screenIsPainted = false;
    // Takes pixel (0, 0) to (-1, -1) and `size` to (1, 1): at a width of 1920, x = 960 lands on 0.
    const Mat4 pixelsToClip = glm::scale(glm::translate(Mat4(1), Vec3(-1, -1, 0)), Vec3(2.0f / Vec2(size), 1));
    _device->WarmUpNext();
    _device->Draw(_device->screenPainter, pixelsToClip, true);
}

void WidgetRenderer::Draw(const WorldCanvas& canvas, const View& view) {
    const Transform& transform = canvas.GetTransform();
    const Vec3 scale = glm::abs(transform.WorldScale());
    // A flattened canvas has no inverse matrix, which is needed below.
    if (scale.x * scale.y * scale.z == 0) return;

    // It is painted at the size that it has on the screen, so that edges fade over one real pixel.
    const float depth = std::max(glm::dot(transform.Position() - view.position, view.forward), kNearestCanvas);
    const auto height = static_cast<float>(view.size.y);
    // The world length of one screen pixel at that depth: a half extent of 0.5, a depth of 10 and
    // a height of 1000 give 0.01.
    const float pixel = 2 * view.halfExtent.y * depth / height;
    // The inverse takes away the canvas's place, rotation and scale, and the scale is then put
    // back, so that it is painted flat and upright round its own origin.
    const Mat4 worldToPixels =
        glm::scale(Mat4(1), scale * canvas.ScreenScale(1 / pixel, height)) * glm::inverse(transform.Matrix());
    Painter& painter = GetDevice().worldPainter;
    // With an empty screen no shape counts as covering it, so none wipes out what was painted
    // before.
    painter.Begin({});
    WalkWidgets(canvas.GetObject(), {}, [&](Object& object, const WidgetState& state) {
        PaintObject(painter, object, {{}, state.alpha * canvas.fade}, worldToPixels);
    });

    const Vec3 right = canvas.faceCamera ? view.right : transform.Right();
    const Vec3 up = canvas.faceCamera ? view.up : transform.Up();
    // Lays the flat painting out from the canvas's position, each painted pixel `pixel` long along
    // both axes. The third column is zero because the painting has no depth.
    const Mat4 pixelsToWorld(Vec4(right * pixel, 0), Vec4(up * pixel, 0), Vec4(0), Vec4(transform.Position(), 1));
    _device->Draw(painter, view.viewProjection * pixelsToWorld, false);
}

}  // namespace keyhole::engine
