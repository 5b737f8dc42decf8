/*
 * Draws each frame, and the pictures and timings made outside the normal frame. Draw takes a step
 * of any warm-up, gives the studio a slice of time, then calls DrawFrame, which paints the world
 * through PaintWorld, applies the post effects and raises the overlay on top. Drawables,
 * environments and volumes are read from lists that this class keeps. The GL resources live in a
 * Device made at the first call that needs it, which must have a current context.
 */
#include "engine/render/graphics.h"

#include <ranges>

#include "engine/platform/input.h"
#include "engine/platform/log.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/passes/post_pass.h"
#include "engine/render/passes/warm_up.h"
#include "engine/render/picture_studio.h"
#include "engine/render/stopwatch.h"
#include "engine/scene/world.h"

namespace keyhole::engine {

namespace {

// The time handed to the studio per frame; Capture gives it no limit instead.
constexpr double kPictureMilliseconds = 5;
/// Triangles of a few pixels cost the processor as much as large ones.
constexpr float kSoftwareDetail = 3;
constexpr Color kEmptyScreen = Color::FromHex(0x1B2038);

/// A target that is made when it is needed, at the size that is needed.
class LazyTarget {
public:
    explicit LazyTarget(bool multisampled = false) : _multisampled(multisampled) {}

    // A change of size destroys the old target, so a reference from an earlier call must not be
    // kept across it.
    const gl::Target& Get(Vec2i size = GetInput().ScreenSize()) {
        if (!_target || _target->Size() != size) _target.emplace(size, _multisampled);
        return *_target;
    }
    void Free() { _target.reset(); }

private:
    bool _multisampled;
    std::optional<gl::Target> _target;
};

// Divides the colours by their cover, as the targets hold them premultiplied. Light of 80, 40, 0
// with alpha 0 gets alpha 80 and becomes 255, 127, 0. Taking the largest channel as alpha also
// keeps every result within 255, and a wholly empty pixel is left alone rather than divided by
// zero.
void Unpremultiply(Bitmap& bitmap) {
    for (auto pixel = bitmap.pixels.begin(); pixel != bitmap.pixels.end(); pixel += 4) {
        if (pixel[3] == 255) continue;
        // Light that was added over nothing needs some cover to show at all.
        const int alpha = pixel[3] = *std::max_element(pixel, pixel + 4);
        for (int channel = 0; channel < 3 && alpha > 0; ++channel) pixel[channel] = pixel[channel] * 255 / alpha;
    }
}

}  // namespace

/// Everything that needs the GL context.
struct Graphics::Device {
    explicit Device(Content& content) : isSoftware(gl::IsSoftware()), painter(content), post(content) {}

    bool isSoftware;
    ScenePainter painter;
    PostPass post;
    LazyTarget samples{true};
    LazyTarget scene;
    LazyTarget offScreen;
    LazyTarget picture;
    LazyTarget pictureSamples{true};
};

Graphics::Graphics(World& world) : _world(world), _studio(std::make_unique<PictureStudio>()) {}
Graphics::~Graphics() = default;

Graphics::Device& Graphics::GetDevice() {
    if (!_device) _device = std::make_unique<Device>(_world.GetContent());
    return *_device;
}

// A radius of 0 can never pass the distance test, so such an environment is only remembered, and
// returned if the search finds no nearer claim.
Environment* Graphics::EnvironmentAt(Vec3 eye) const {
    Environment* boundless = nullptr;
    for (Environment* environment : _environments | std::views::reverse) {
        if (glm::distance(eye, environment->GetTransform().Position()) < environment->radius) return environment;
        if (environment->radius <= 0 && !boundless) boundless = environment;
    }
    return boundless;
}

bool Graphics::IsPreparing() const {
    return _warmUpStep || !_studio->IsIdle();
}

void Graphics::Draw() {
    Device& device = GetDevice();
    if (_warmUpStep) {
        const Vec2i size = GetInput().ScreenSize();
        device.isSoftware ? gl::Target::BindWindow(size) : device.samples.Get().Bind();
        // One step a frame, so that the screen keeps moving. The first false ends the warm-up, and
        // only then is the compiler let go, as the post effects are warmed last.
        if (!WarmUp(device.painter, {Vec3(0), Quat(), Lens(), size}, (*_warmUpStep)++)) {
            WarmUp(device.post);
            _warmUpStep.reset();
            gl::ReleaseCompiler();
        }
    }
    _studio->Work(*this, kPictureMilliseconds);
    DrawFrame(false, !device.isSoftware);
}

// Drawing a frame may itself ask for new pictures, so it repeats until a frame leaves the studio
// idle. The last frame then lacks none of them.
Bitmap Graphics::Capture() {
    do {
        _studio->Work(*this, INFINITY);
        DrawFrame(true, true);
    } while (!_studio->IsIdle());
    return GetDevice().offScreen.Get().Read();
}

Bitmap Graphics::Capture(StillLife& still, Color background) {
    Device& device = GetDevice();
    DrawList& list = still.Collect();
    const gl::Target& result = device.picture.Get(list.view.size);
    const gl::Target& samples = device.pictureSamples.Get(list.view.size);
    samples.Bind();
    device.painter.Paint(list, still.Background(background));
    // Multisampled colours cannot be read back directly, so they are first resolved into a plain
    // target of the same size.
    samples.CopyTo(&result);
    Bitmap bitmap = result.Read();
    Unpremultiply(bitmap);
    return bitmap;
}

double Graphics::TimeFrame() {
    const bool smooth = !GetDevice().isSoftware;
    const Stopwatch watch;
    _studio->Work(*this, kPictureMilliseconds);
    DrawFrame(true, smooth);
    // GL only queues the work; without waiting, the watch would miss most of the drawing.
    gl::Finish();
    return watch.Milliseconds();
}

double Graphics::TimeFullScreenQuad() {
    Device& device = GetDevice();
    const gl::Texture& picture = device.scene.Get().Colors();
    device.offScreen.Get().Bind();
    // Drains earlier work, so that the watch sees the copy alone.
    gl::Finish();
    const Stopwatch watch;
    device.post.Copy(picture);
    gl::Finish();
    return watch.Milliseconds();
}

void Graphics::DrawFrame(bool offScreen, bool smooth) {
    Device& device = GetDevice();
    const Vec2i size = GetInput().ScreenSize();
    const auto bindOutput = [&] { offScreen ? device.offScreen.Get().Bind() : gl::Target::BindWindow(size); };
    // Discards what warm-up and pictures drew before this frame, which would otherwise count
    // toward it.
    gl::TakeCounters();

    const Camera* camera = isCovered && isCovered() ? nullptr : Camera::Main();
    // What was asked for under a cover, and what the world will draw, is made before the world shows, and not in the
    // first frames of a round.
    if (camera && !std::exchange(_showedWorld, true)) {
        _studio->Work(*this, INFINITY);
        for (Drawable* drawable : _drawables) drawable->Ready();
    }
    if (!camera) _showedWorld = false;
    // Kept while screens cover the world: that is where one picture after another is asked for.
    if (camera && _studio->IsIdle()) {
        device.picture.Free();
        device.pictureSamples.Free();
    }
    PostProfile profile;
    for (const PostVolume* volume : _volumes) {
        if (camera && volume->profile) profile.Overlay(*volume->profile);
    }

    if (!camera) {
        bindOutput();
        gl::Clear(kEmptyScreen);
    } else if (smooth || PostPass::NeedsCopy(profile)) {
        const gl::Target& scene = device.scene.Get();
        (smooth ? device.samples.Get() : scene).Bind();
        PaintWorld(*camera, smooth);
        if (smooth) device.samples.Get().CopyTo(&scene);
        bindOutput();
        // The world was painted elsewhere, so the output may still hold stencil marks from before.
        gl::ClearStencil();
        device.post.Copy(scene.Colors(), profile);
    } else {
        bindOutput();
        PaintWorld(*camera, smooth);
    }
    gl::SetBlending(gl::Blending::Premultiplied);
    device.post.DrawVignette(profile);
    Guarded("The overlay", [&] { Overlay.Raise(size); });
    // Scissor and stencil state outlasts the frame, and a scissor left on would cut the next clear
    // down to its rectangle.
    gl::ClearScissor();
    gl::SetStencil(gl::StencilTest::Off);

    const gl::Counters counters = gl::TakeCounters();
    _lastFrame = {counters.drawCalls, counters.triangles, counters.geometriesMade};
}

void Graphics::PaintWorld(const Camera& camera, bool smooth) {
    const View view = camera.GetView();
    // The default light and air, for when no environment holds the eye. It is declared before the
    // list so that it outlives it.
    const Environment studio;
    const Environment* environment = EnvironmentAt(view.position);
    DrawList list(view, environment ? *environment : studio, Time::Now());
    if (!smooth) list.smallestDetail = kSoftwareDetail;
    if (environment) list.floor = environment->GetTransform().Position().y;
    // Two loops, since a later drawable's Prepare may affect one that stands earlier in the list.
    for (Drawable* drawable : _drawables) drawable->Prepare(list);
    for (Drawable* drawable : _drawables) drawable->Submit(list);
    // The environment's background goes before the camera's, and full alpha keeps the frame
    // opaque.
    GetDevice().painter.Paint(list, list.environment.background.value_or(camera.background).WithAlpha(1));
}

Graphics& GetGraphics() {
    return GetWorld().Use<Graphics>();
}

}  // namespace keyhole::engine
