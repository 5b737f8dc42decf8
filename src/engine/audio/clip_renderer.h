#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "engine/audio/sound_device.h"

namespace keyhole::engine {

/// Makes the samples of recipes on threads of its own, each recipe once. The recipes and the device must outlive it.
class ClipRenderer {
public:
    struct Rendered {
        const synth::Recipe* recipe;
        std::unique_ptr<SoundBuffer> buffer;
    };

    ClipRenderer();

    static bool IsLong(const synth::Recipe& recipe);

    /// An urgent recipe goes ahead of those that wait.
    void Request(const synth::Recipe& recipe, bool urgent);
    /// Calls a request off; the next one makes the samples anew.
    void Forget(const synth::Recipe& recipe);
    std::vector<Rendered> TakeFinished();
    void WaitUntilIdle();

private:
    /// Pieces of music have a thread to themselves, so that no click waits for one.
    struct Lane {
        std::deque<const synth::Recipe*> waiting;
        std::jthread thread;
    };

    void Work(const std::stop_token& stop, Lane& lane);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::set<const synth::Recipe*> _requested;
    std::vector<Rendered> _finished;
    int _unfinished = 0;
    Lane _shortClips;
    Lane _longClips;
};

}  // namespace keyhole::engine
