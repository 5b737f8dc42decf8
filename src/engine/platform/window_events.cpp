/*
 * Translates SDL events into calls on the world and its Input. HandleWindowEvent picks the call by
 * the event's type. Fingers and the mouse share one path, which turns positions into pixels
 * counted from the bottom left, while keys pass through KeyAt and the window's own events through
 * HandleStateChange. An event that matches no case is dropped.
 */
#include "engine/platform/window_events.h"

#include "engine/platform/input.h"
#include "engine/scene/world.h"

namespace keyhole::engine {

namespace {

/// By place on the keyboard, so that W, A, S and D sit together in every layout.
std::optional<Key> KeyAt(SDL_Scancode code) {
    // The cast needs Key to begin with A to Z, in order and from 0. SDL numbers these scancodes in
    // a row, so D gives 3.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return static_cast<Key>(code - SDL_SCANCODE_A);
    switch (code) {
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        default: return std::nullopt;
    }
}

void HandleStateChange(const SDL_WindowEvent& event, World& world) {
    switch (event.event) {
        // Minimising pauses and then falls through to let go of the input too; losing the focus
        // alone does not pause.
        case SDL_WINDOWEVENT_MINIMIZED: world.SetPaused(true); [[fallthrough]];
        case SDL_WINDOWEVENT_FOCUS_LOST: return world.Use<Input>().ReleaseAll();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: return world.SetPaused(false);
    }
}

}  // namespace

void HandleWindowEvent(const SDL_Event& event, Vec2 points, World& world) {
    Input& input = world.Use<Input>();
    const auto touch = [&input](TouchPhase phase, int finger, Vec2 fromTopLeft) {
        // Takes fractions of the window. On a screen of 2560 by 1440, (0.25, 0.25) from the top
        // left becomes (640, 1080). Window::Pump sets the screen size before it hands over events,
        // so a resize already counts here.
        input.FeedTouch(phase, finger, Vec2(fromTopLeft.x, 1 - fromTopLeft.y) * Vec2(input.ScreenSize()));
    };
    const auto finger = [&](TouchPhase phase) {
        touch(phase, static_cast<int>(event.tfinger.fingerId), {event.tfinger.x, event.tfinger.y});
    };
    const auto button = [&](TouchPhase phase) {
        if (event.button.button != SDL_BUTTON_LEFT) return;
        // Dividing by the size in points gives the fractions that SDL reports for fingers by
        // itself.
        touch(phase, Input::kMouseFinger, Vec2(event.button.x, event.button.y) / points);
    };

    switch (event.type) {
        case SDL_FINGERDOWN: return finger(TouchPhase::Down);
        case SDL_FINGERMOTION: return finger(TouchPhase::Move);
        case SDL_FINGERUP: return finger(TouchPhase::Up);
        case SDL_MOUSEBUTTONDOWN: return button(TouchPhase::Down);
        case SDL_MOUSEBUTTONUP: return button(TouchPhase::Up);
        case SDL_MOUSEMOTION:
            return touch(TouchPhase::Move, Input::kMouseFinger, Vec2(event.motion.x, event.motion.y) / points);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = KeyAt(event.key.keysym.scancode)) input.FeedKey(*key, event.type == SDL_KEYDOWN);
            return;
        case SDL_TEXTINPUT: return input.FeedText(event.text.text);
        case SDL_WINDOWEVENT: return HandleStateChange(event.window, world);
        case SDL_APP_WILLENTERBACKGROUND: input.ReleaseAll(); return world.SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return world.SetPaused(false);
        case SDL_APP_TERMINATING:
        // Window::Pump handles no more events once quitting is requested, so a focus gain later in
        // the queue can't lift this pause.
        case SDL_QUIT: world.SetPaused(true); return world.RequestQuit();
    }
}

}  // namespace keyhole::engine
