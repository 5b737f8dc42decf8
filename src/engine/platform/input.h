#pragma once

#include <bitset>
#include <string>
#include <variant>
#include <vector>

#include "engine/content/enum_names.h"
#include "engine/math/math.h"
#include "engine/scene/system.h"

namespace keyhole::engine {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Up, Down, Left, Right, Space, Enter, Escape, Backspace,
};
// clang-format on

/// Cancel ends a touch without a click, as when the game goes to the background.
enum class TouchPhase { Down, Move, Up, Cancel };

struct Touch {
    TouchPhase phase = TouchPhase::Down;
    int finger = 0;
    Vec2 position{0};  ///< Pixels from the bottom left.
};

/// Fingers (the mouse is one), keys and typed text. The window or the driver feeds it at any time; the game sees what
/// was fed at the start of the next frame, in order.
class Input : public System {
public:
    static constexpr int kMouseFinger = -1;

    void FeedTouch(TouchPhase phase, int finger, Vec2 position);
    void FeedKey(Key key, bool down);
    void FeedText(std::string_view text);
    /// Cancels every touch and lets go of every key.
    void ReleaseAll();

    /// In pixels.
    Vec2i ScreenSize() const { return _screenSize; }
    void SetScreenSize(Vec2i size) { _screenSize = glm::max(size, 1); }

    bool IsHeld(Key key) const { return _held[static_cast<int>(key)]; }
    /// In this frame.
    bool WasPressed(Key key) const { return _pressed[static_cast<int>(key)]; }

    /// Whether any finger is down, and whether one came down in this frame.
    bool IsPointerHeld() const { return !_fingers.empty(); }
    bool WasPointerPressed() const;
    /// Where a finger was seen last.
    Vec2 PointerPosition() const { return _pointerPosition; }

    /// This frame's touches. Every finger's run begins with Down and ends with Up or Cancel.
    const std::vector<Touch>& Touches() const { return _touches; }
    /// This frame's typing, in UTF-8.
    const std::string& TypedText() const { return _typed; }

    void Run(Phase phase) override;

private:
    struct KeyChange {
        Key key;
        bool down;
    };
    struct Release {};
    using Keys = std::bitset<kEnumCount<Key>>;

    void Apply(const Touch& touch);
    void Apply(KeyChange change);
    void Apply(const std::string& text) { _typed += text; }
    void Apply(Release);

    Vec2i _screenSize{1280, 720};
    std::vector<std::variant<Touch, KeyChange, std::string, Release>> _fed;
    std::vector<Touch> _touches;
    std::vector<int> _fingers;
    Vec2 _pointerPosition{0};
    std::string _typed;
    Keys _held;
    Keys _pressed;
};

/// The running world's.
Input& GetInput();
/// The screen's size in pixels.
Vec2 ScreenSize();

}  // namespace keyhole::engine
