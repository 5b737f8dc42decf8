#pragma once

#include "engine/engine.h"

namespace keyhole::core {

/// A wait of some frames that keeps its count: once it has run out it lasts one frame, until it is Reset.
class WaitForFrames {
public:
    explicit WaitForFrames(int frames) : _frames(frames) {}

    /// Asked once a frame.
    bool KeepWaiting() { return ++_frame < _frames; }
    void Reset() { _frame = 0; }

    /// `co_await wait.Run();`
    Routine Run() {
        do {
            co_await NextFrame();
        } while (KeepWaiting());
    }

    static Routine Wait(int frames) {
        if (frames > 0) co_await Frames(frames);
    }

private:
    int _frames;
    int _frame = 0;
};

}  // namespace keyhole::core
