#pragma once

#include "core/input/game_inputs.h"
#include "engine/platform/input.h"

namespace keyhole::drive {

/// The test player's two fingers: one on the stick, one on the look area. Each touches down when its control can be
/// reached. Call both operations once a frame.
class Thumbs {
public:
    /// Each axis from -1 to 1; zero lifts the finger.
    void Steer(const core::GameInputs& inputs, Vec2 axes);
    void Drag(const core::GameInputs& inputs, Vec2 pixels);
    void Lift();

private:
    class Finger {
    public:
        explicit Finger(int id) : _id(id) {}

        /// False when a touch there would not reach the control.
        bool PressOn(const engine::Component& control, Vec2 point);
        void MoveTo(Vec2 point);
        void Lift();
        bool IsOn(const engine::Component& control) const { return _control == &control; }

        Vec2 start{0};
        Vec2 position{0};

    private:
        int _id;
        Ref<const engine::Component> _control;
        bool _down = false;
    };

    // Numbered apart from the fingers of a script.
    Finger _left{100};
    Finger _right{101};
};

}  // namespace keyhole::drive
