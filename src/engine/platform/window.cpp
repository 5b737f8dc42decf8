#include "engine/platform/window.h"

#include <thread>

#include "engine/platform/haptics.h"
#include "engine/platform/input.h"
#include "engine/platform/surface.h"
#include "engine/platform/window_events.h"
#include "engine/scene/world.h"

namespace keyhole::engine {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr Vec2i kSmallestSize{640, 360};
constexpr Vec2i kIconSize{128, 128};

void StartVideo(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!std::getenv("XDG_RUNTIME_DIR") && !std::getenv("WAYLAND_DISPLAY")) {
        // Wayland can't be there, and trying it would print a complaint of its own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
    }
    // Each would report one touch twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (offscreen) {
        if (!started) throw PlatformError(fmt::format("no offscreen drawing: {}", SDL_GetError()));
        return;
    }
    // With no display the library falls back to a driver that shows nothing.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "dummy";
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        throw PlatformError("no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY leads to one)");
    }
}

SDL_Haptic* OpenRumble() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
    SDL_Haptic* device = SDL_HapticOpen(0);
    if (device) SDL_HapticRumbleInit(device);
    return device;
}

}  // namespace

struct Window::State {
    ~State() {
        if (rumble) SDL_HapticClose(rumble);
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    SDL_Haptic* rumble = nullptr;
    Subscription pulses;
    SteadyClock::time_point lastFrame = SteadyClock::now();
    SteadyClock::time_point due = lastFrame;
};

Window::Window(const WindowOptions& options) : _state(std::make_unique<State>()) {
    StartVideo(options.offscreen);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    const Uint32 kind = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _state->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.size.x, options.size.y, SDL_WINDOW_OPENGL | kind);
    if (_state->window) _state->context = SDL_GL_CreateContext(_state->window);
    if (!_state->context) {
        throw PlatformError(
            fmt::format("no OpenGL ES 3.0 (packages libgles2, libegl-mesa0 and libgl1-mesa-dri): {}", SDL_GetError()));
    }
    if (options.offscreen) return;
    SDL_SetWindowMinimumSize(_state->window, kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
    _state->rumble = OpenRumble();
}

Window::~Window() = default;

void Window::SetIcon(std::string_view svg) {
    const Bitmap icon = RasterizeSvg(svg, kIconSize);
    if (!icon.pixels.empty()) SDL_SetWindowIcon(_state->window, SurfaceOver(icon).get());
}

Vec2i Window::Size() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(_state->window, &size.x, &size.y);
    return size;
}

void Window::Pump(World& world) {
    if (_state->rumble && !_state->pulses.IsActive()) {
        _state->pulses = world.Use<Haptics>().Played.Subscribe([rumble = _state->rumble](const HapticPulse& pulse) {
            SDL_HapticRumblePlay(rumble, pulse.strength, pulse.milliseconds);
        });
    }
    SDL_PumpEvents();
    world.Use<Input>().SetScreenSize(Size());
    Vec2i points;
    SDL_GetWindowSize(_state->window, &points.x, &points.y);
    for (SDL_Event event; !world.IsQuitRequested() && SDL_PollEvent(&event);) {
        HandleWindowEvent(event, glm::max(points, 1), world);
    }
}

float Window::WaitForFrame(int framesPerSecond) {
    const auto frame = SteadyClock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    // A late frame is not made up for.
    _state->due = std::max(_state->due + frame, SteadyClock::now());
    std::this_thread::sleep_until(_state->due);
    const auto now = SteadyClock::now();
    return std::chrono::duration<float>(now - std::exchange(_state->lastFrame, now)).count();
}

void Window::Present() {
    SDL_GL_SwapWindow(_state->window);
}

}  // namespace keyhole::engine

#ifdef __SANITIZE_ADDRESS__
/// The GL driver keeps memory in globals of its own. Were it unloaded, the leak checker would take that for lost.
extern "C" int dlclose(void*) {
    return 0;
}

// The leak checker's walk through threads' dynamic storage reads a stale slot once the GL driver has loaded its own,
// and crashes now and then, by how memory happens to lie. So it leaves thread storage out.
extern "C" const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "use_tls=0";
}

// SDL leaves its connection to the desktop's message bus behind when it quits. The loader and the sound library keep
// what they hold in thread storage, which the leak checker does not read: the loader's words for a library that the GL
// driver looked for and did not find stay there until the next search.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1.so\n"
           "leak:add_to_global_resize\n"
           "leak:_dl_map_object_deps\n"
           "leak:_dlerror_run\n"
           "leak:libpulse.so";
}
#endif
