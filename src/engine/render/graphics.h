#pragma once

#include <functional>
#include <memory>

#include "engine/events/event.h"
#include "engine/math/color.h"
#include "engine/platform/bitmap.h"
#include "engine/scene/system.h"

namespace keyhole::engine {

class Camera;
class Drawable;
class Environment;
class PictureStudio;
class PostVolume;
class StillLife;

struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
    int geometriesMade = 0;  ///< Meshes' forms and other shapes put on the GPU for the first time.
};

/// Draws the world. Until something is drawn it touches no GL, so the game also runs with no context at all; once it
/// has, the context must outlive the world.
class Graphics : public System {
public:
    explicit Graphics(World& world);
    ~Graphics() override;

    /// One frame into the window, at the screen's size: the main camera's view, the post pass, the overlay.
    void Draw();
    /// The same frame as pixels, with smooth edges and with every picture that it asks for finished.
    Bitmap Capture();
    /// A tree of objects by itself.
    Bitmap Capture(StillLife& still, Color background);

    /// Draws a frame as Draw does but off the screen, waits for it to finish, and gives the milliseconds.
    double TimeFrame();
    /// The same for one textured quad over the whole screen: the yardstick for a frame's cost.
    double TimeFullScreenQuad();
    const FrameStatistics& LastFrame() const { return _lastFrame; }

    /// Has the window's next frames prepare every shader, one a frame, rather than each when it is first needed.
    void WarmUpShaders() { _warmUpStep = 0; }
    /// Whether shaders or pictures are still waiting for their turn.
    bool IsPreparing() const;
    /// The one that a view from there would use, or none.
    Environment* EnvironmentAt(Vec3 eye) const;

    /// Draws the screens, with the size in pixels. The target and its viewport are set, blending is premultiplied, and
    /// the depth test and face culling are off.
    Event<Vec2i> Overlay;
    /// Asked before each frame; while it answers true the world is not drawn, since the overlay hides all of it.
    std::function<bool()> isCovered;

private:
    friend class Drawable;
    friend class Environment;
    friend class Picture;
    friend class PostVolume;

    struct Device;

    Device& GetDevice();
    void DrawFrame(bool offScreen, bool smooth);
    void PaintWorld(const Camera& camera, bool smooth);

    World& _world;
    std::vector<Drawable*> _drawables;
    std::vector<Environment*> _environments;
    std::vector<PostVolume*> _volumes;
    std::unique_ptr<PictureStudio> _studio;
    std::unique_ptr<Device> _device;
    FrameStatistics _lastFrame;
    std::optional<int> _warmUpStep;
    bool _showedWorld = false;
};

/// The running world's.
Graphics& GetGraphics();

}  // namespace keyhole::engine
