/*
 * Owns the running tweens and moves them through time. Advance adds the frame time to each
 * top-level tween and calls Seek, which settles the loop, the callbacks and the end, while Show
 * writes the value and passes the time on to the children. Callbacks may add, take or kill tweens
 * in the middle of this, so taken slots stay null and killed states stay allocated until Advance
 * sweeps them at its end.
 */
#include "engine/time/tween_runner.h"

#include <limits>

#include "engine/platform/log.h"

namespace keyhole::engine {

namespace {

/// Summed frame times fall a little short of round durations.
constexpr float kTolerance = 1e-5f;

void Call(const Tween::Callback& callback) {
    // A copy, since the callback may replace itself.
    if (callback) Tween::Callback{callback}();
}

}  // namespace

float TweenState::TotalLength() const {
    // The delay counts once, not for each loop: 0.5 s of delay and 3 loops of 1 s make 3.5 s.
    return loops < 0 ? std::numeric_limits<float>::infinity() : delay + duration * static_cast<float>(loops);
}

void TweenState::Seek(float time) {
    if (_complete || IsStopped() || time < delay - kTolerance) return;
    if (!std::exchange(_started, true)) Call(onStart);

    const bool isEnd = time >= TotalLength() - kTolerance;
    const float played = std::max(time - delay, 0.0f);
    // With a delay of 0.5 and 3 loops of 1 s, time 2.7 has played 2.2, so it is 0.2 into loop 2.
    // At the end the last loop is kept and shown in full, instead of the start of a fourth.
    const int loop = isEnd ? loops - 1 : duration > 0 ? static_cast<int>(played / duration) : 0;
    const auto isBackward = [this] { return loopType == LoopType::Yoyo && _loop % 2 == 1; };
    // Finishes every loop that a long frame skipped, so that its children still reach their ends
    // and run their callbacks.
    while (_loop < loop && !IsStopped()) {
        Show(duration, isBackward());
        ++_loop;
        if (loopType == LoopType::Restart) {
            for (const Child& child : children) child.tween->Rewind();
        }
    }
    Show(isEnd ? duration : played - static_cast<float>(loop) * duration, isBackward());
    if (!IsStopped()) Call(onUpdate);
    if (!isEnd || IsStopped()) return;
    // Set before onComplete, so that a Kill from that callback does not also run onCutShort. A
    // child is not marked ended, since its sequence may rewind it for another loop.
    _complete = true;
    ended = sequence == nullptr;
    Call(onComplete);
}

void TweenState::Show(float time, bool backward) {
    if (IsStopped()) return;
    const float progress = duration > 0 ? Clamp01(time / duration) : 1;
    const float eased = ease.Evaluate(backward ? 1 - progress : progress);
    if (apply) apply(eased);

    // Once a there-and-back sequence has run forward, its children only have to show their values.
    const bool isReplay = loopType == LoopType::Yoyo && _loop > 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Backward runs in reverse order, so the earliest child writes last. With A from 0 to 1
        // and B from 1 to 2 on one property, at 0.5 B writes its start value and A then overwrites
        // it.
        const Child& child = children[backward ? children.size() - 1 - i : i];
        TweenState& tween = *child.tween;
        const float childTime = eased * duration - child.start;
        if (!isReplay) {
            // At the end children get their whole length, so rounding cannot leave one unfinished.
            tween.Seek(progress == 1 ? tween.TotalLength() : childTime);
        } else if (backward ? childTime <= tween.TotalLength() : childTime >= 0) {
            tween.Show(childTime - tween.delay, false);
        }
    }
}

void TweenState::Rewind() {
    _loop = 0;
    // Leaves ended alone, so a killed child stays dead in later loops.
    _started = _complete = false;
    for (const Child& child : children) child.tween->Rewind();
}

void TweenState::Kill() {
    // Taken before ended is set, so a second Kill, a completed tween or a lost target runs no
    // onCutShort.
    const bool wasRunning = !IsOver() && !_complete;
    ended = true;
    if (!wasRunning) return;
    for (const Child& child : children) child.tween->Kill();
    Call(onCutShort);
}

TweenState& TweenRunner::Add(const Referable* target, float duration) {
    TweenState& tween = *_tweens.emplace_back(std::make_unique<TweenState>());
    tween.hasTarget = target != nullptr;
    if (target) tween.target = target->GetLife();
    tween.duration = std::max(duration, 0.0f);
    return tween;
}

std::unique_ptr<TweenState> TweenRunner::Take(TweenState& tween) {
    const auto found =
        std::find_if(_tweens.rbegin(), _tweens.rend(), [&](const auto& own) { return own.get() == &tween; });
    // The moved-from slot stays as null, which keeps the indices of a running loop valid.
    return found == _tweens.rend() ? nullptr : std::move(*found);
}

void TweenRunner::Advance(float gameSeconds, float realSeconds) {
    // The count is fixed first, so tweens added by callbacks wait for the next Advance.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        TweenState* tween = _tweens[i].get();
        if (!tween || tween->paused || tween->IsOver()) continue;
        tween->elapsed += tween->realTime ? realSeconds : gameSeconds;
        try {
            tween->Seek(tween->elapsed);
        } catch (const std::exception& error) {
            tween->ended = true;
            Log::Error("A tween: {}", error.what());
        }
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween || tween->IsOver(); });
}

void TweenRunner::KillWhere(const std::function<bool(const TweenState&)>& test) {
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        TweenState* tween = _tweens[i].get();
        if (tween && test(*tween)) Guarded("A tween", [tween] { tween->Kill(); });
    }
}

int TweenRunner::Count() const {
    return static_cast<int>(
        std::ranges::count_if(_tweens, [](const auto& tween) { return tween && !tween->IsOver(); }));
}

}  // namespace keyhole::engine
