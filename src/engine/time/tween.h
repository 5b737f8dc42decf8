#pragma once

#include <functional>
#include <utility>

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/scene/ref.h"

namespace keyhole::engine {

class Transform;
class TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle to a value that changes over time, or to a sequence of such. A tween starts by itself, eases out
/// quadratically (a sequence: not at all) on game time unless told, and ends with its target. Once it has ended, every
/// operation does nothing. Its callbacks may do anything, such as killing it.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(TweenState* state);

    /// Takes an Ease or a designer's Curve.
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetRealTime(bool realTime = true) const;
    /// Spares it from tween::KillAll.
    Tween OutliveKillAll() const;

    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    /// Runs when it is killed before completing (also when the game closes), unless its target is gone.
    Tween OnCutShort(Callback callback) const;

    /// For sequences. An added tween belongs to the sequence, and takes its start value when its turn comes.
    Tween Append(Tween tween) const;
    /// Starts together with what was appended last.
    Tween Join(Tween tween) const;
    Tween Insert(float atSeconds, Tween tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback callback) const;
    Tween InsertCallback(float atSeconds, Callback callback) const;

    bool IsActive() const;
    Tween Pause() const;
    Tween Play() const;
    void Kill() const;

private:
    Ref<TweenState> _state;
};

namespace tween {

/// Calls `apply` with the eased progress from 0 to 1. A target may be none, if the callbacks need nothing alive.
Tween Progress(const Referable* target, float duration, std::function<void(float)> apply);

template <class T, class Set>
Tween Value(const Referable* target, T from, std::type_identity_t<T> to, float duration, Set set) {
    static_assert(!std::is_integral_v<T>, "tween from a float");
    return Progress(target, duration, [=](float t) { set(from + (to - from) * t); });
}

/// Like Value, from whatever `get` gives when the tween starts.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween To(const Referable* target, Get get, Set set, std::type_identity_t<T> to, float duration) {
    return Progress(target, duration, [=, from = T(), started = false](float t) mutable {
        if (!std::exchange(started, true)) from = get();
        set(from + (to - from) * t);
    });
}

Tween Sequence(const Referable* target);
/// A delayed call, on real time unless told with SetRealTime(false).
Tween After(const Referable* target, float seconds, Tween::Callback callback);

enum class Axis { X, Y, Z };

Tween Move(Transform& transform, Vec3 to, float duration);
Tween LocalMove(Transform& transform, Axis axis, float to, float duration);
/// Moves in a world-space line, with `jumps` arcs of that height laid over it.
Tween Jump(Transform& transform, Vec3 to, float height, int jumps, float duration);
/// These turn the short way round.
Tween Rotate(Transform& transform, Quat to, float duration);
Tween LocalRotate(Transform& transform, Quat to, float duration);
/// Turns by Euler angles, whole turns included.
Tween LocalSpin(Transform& transform, Vec3 byDegrees, float duration);
Tween Scale(Transform& transform, Vec3 to, float duration);
Tween Scale(Transform& transform, float to, float duration);
Tween Scale(Transform& transform, Axis axis, float to, float duration);

void Kill(const Referable* target);
/// Kills, without completing them, all but those marked to outlive this.
void KillAll();
int Count();

}  // namespace tween

}  // namespace keyhole::engine
