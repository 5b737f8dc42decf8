/*
 * Queues what is fed and replays it once a frame, in the Input phase, into the state that the game
 * reads. The Apply overloads do the replay, one for each kind of change.
 */
#include "engine/platform/input.h"

#include "engine/scene/world.h"

namespace keyhole::engine {

void Input::FeedTouch(TouchPhase phase, int finger, Vec2 position) {
    _fed.emplace_back(Touch{phase, finger, position});
}

void Input::FeedKey(Key key, bool down) {
    _fed.emplace_back(KeyChange{key, down});
}

void Input::FeedText(std::string_view text) {
    _fed.emplace_back(std::string(text));
}

void Input::ReleaseAll() {
    _fed.emplace_back(Release{});
}

bool Input::WasPointerPressed() const {
    return std::ranges::find(_touches, TouchPhase::Down, &Touch::phase) != _touches.end();
}

void Input::Run(Phase phase) {
    if (phase != Phase::Input) return;
    // These three last one frame; held keys and fingers carry over.
    _touches.clear();
    _typed.clear();
    _pressed.reset();
    for (const auto& fed : _fed) std::visit([this](const auto& change) { Apply(change); }, fed);
    _fed.clear();
}

void Input::Apply(const Touch& touch) {
    const bool isDown = std::ranges::find(_fingers, touch.finger) != _fingers.end();
    if (touch.phase == TouchPhase::Down) {
        // A second Down first ends the run in progress: Down, Down becomes Down, Cancel, Down.
        if (isDown) Apply(Touch{TouchPhase::Cancel, touch.finger, touch.position});
        _fingers.push_back(touch.finger);
    } else if (!isDown) {
        // A Move or Up without a Down, as after ReleaseAll, is dropped.
        return;
    } else if (touch.phase != TouchPhase::Move) {
        std::erase(_fingers, touch.finger);
    }
    _pointerPosition = touch.position;
    _touches.push_back(touch);
}

void Input::Apply(KeyChange change) {
    const int key = static_cast<int>(change.key);
    // Key repeat ends here, so it never counts as a new press.
    if (_held[key] == change.down) return;
    _held[key] = change.down;
    if (change.down) _pressed[key] = true;
}

// Each Cancel erases its finger, which ends the loop.
void Input::Apply(Release) {
    while (!_fingers.empty()) Apply(Touch{TouchPhase::Cancel, _fingers.back(), _pointerPosition});
    _held.reset();
}

Input& GetInput() {
    return GetWorld().Use<Input>();
}

Vec2 ScreenSize() {
    return GetInput().ScreenSize();
}

}  // namespace keyhole::engine
