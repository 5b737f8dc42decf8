#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/math/math.h"

namespace keyhole::engine {

class World;

/// The machine lacks something that the game needs. Its text is one line, fit for the player.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title;
    Vec2i size{1280, 720};
    bool offscreen = false;  ///< A real context with no display, for tools and tests.
};

/// A resizable window whose OpenGL ES 3.0 context is current while it lives. Make it before the world, so that it
/// outlives whatever draws. A frame is: Pump, World::Step(WaitForFrame()), draw, Present.
class Window {
public:
    /// Throws a PlatformError when there is no display or no GL.
    explicit Window(const WindowOptions& options);
    ~Window();

    void SetIcon(std::string_view svg);
    /// In pixels.
    Vec2i Size() const;

    /// Hands the world what has happened: input, the screen's size, going to the background (minimised), and the
    /// request to quit, which a pause precedes. It also plays the world's haptic pulses from then on.
    void Pump(World& world);
    /// Sleeps until the next frame is due at that rate, and gives the seconds since the last call.
    float WaitForFrame(int framesPerSecond);
    void Present();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace keyhole::engine
