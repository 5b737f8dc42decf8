#pragma once

#include <memory>
#include <vector>

#include "engine/scene/system.h"
#include "engine/time/tween.h"

namespace keyhole::engine {

/// What a Tween handle points at. A sequence is a tween with children.
class TweenState : public Referable {
public:
    struct Child {
        float start;
        std::unique_ptr<TweenState> tween;
    };

    /// Delay and loops included; infinite for one that loops for ever.
    float TotalLength() const;
    /// Moves on to this time since its beginning.
    void Seek(float time);
    void Kill();
    bool IsOver() const { return ended || (hasTarget && !target.IsAlive()); }

    Life target;
    bool hasTarget = false;
    std::function<void(float)> apply;
    std::vector<Child> children;  ///< In the order of their starts.
    float lastAppended = 0;
    TweenState* sequence = nullptr;

    float duration = 0;
    float delay = 0;
    float elapsed = 0;
    Curve ease{Ease::EaseOutQuad};
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    bool outlivesKillAll = false;
    bool paused = false;
    bool ended = false;  ///< Killed, or complete and not part of a sequence.

    Tween::Callback onStart, onUpdate, onComplete, onCutShort;

private:
    void Show(float time, bool backward);
    void Rewind();
    bool IsStopped() const { return IsOver() || (sequence && sequence->IsStopped()); }

    int _loop = 0;
    bool _started = false;
    bool _complete = false;
};

class TweenRunner : public System {
public:
    TweenState& Add(const Referable* target, float duration);
    /// Hands a tween over to a sequence.
    std::unique_ptr<TweenState> Take(TweenState& tween);
    void Advance(float gameSeconds, float realSeconds);
    void KillWhere(const std::function<bool(const TweenState&)>& test);
    int Count() const;
    void Clear() { _tweens.clear(); }

private:
    std::vector<std::unique_ptr<TweenState>> _tweens;
};

}  // namespace keyhole::engine
