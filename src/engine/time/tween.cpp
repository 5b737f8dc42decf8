/*
 * Implements the Tween handle and the functions that create tweens. Creation adds a state to the
 * world's TweenRunner, which owns and advances it, while a handle only refers to it, so copies of
 * a handle change the same tween. Adding a tween to a sequence moves its state from the runner
 * into the parent's children, and from then on the parent alone gives it time.
 */
#include "engine/time/tween.h"

#include "engine/scene/world.h"
#include "engine/time/tween_runner.h"

namespace keyhole::engine {

namespace {

TweenRunner& Runner() {
    return GetWorld().Use<TweenRunner>();
}

template <class Field, class Value>
void Set(TweenState* state, Field TweenState::*field, Value&& value) {
    // A handle that is empty, or whose state is gone, makes every setter do nothing.
    if (state) state->*field = std::forward<Value>(value);
}

}  // namespace

Tween::Tween(TweenState* state) : _state(state) {}

Tween Tween::SetEase(const Curve& curve) const {
    return Set(_state, &TweenState::ease, curve), *this;
}
Tween Tween::SetDelay(float seconds) const {
    return Set(_state, &TweenState::delay, seconds), *this;
}
Tween Tween::SetRealTime(bool realTime) const {
    return Set(_state, &TweenState::realTime, realTime), *this;
}
Tween Tween::OutliveKillAll() const {
    return Set(_state, &TweenState::outlivesKillAll, true), *this;
}
Tween Tween::OnStart(Callback callback) const {
    return Set(_state, &TweenState::onStart, callback), *this;
}
Tween Tween::OnUpdate(Callback callback) const {
    return Set(_state, &TweenState::onUpdate, callback), *this;
}
Tween Tween::OnComplete(Callback callback) const {
    return Set(_state, &TweenState::onComplete, callback), *this;
}
Tween Tween::OnCutShort(Callback callback) const {
    return Set(_state, &TweenState::onCutShort, callback), *this;
}
Tween Tween::Pause() const {
    return Set(_state, &TweenState::paused, true), *this;
}
Tween Tween::Play() const {
    return Set(_state, &TweenState::paused, false), *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    // Zero loops become one; a negative count loops for ever.
    Set(_state, &TweenState::loops, count == 0 ? 1 : count);
    Set(_state, &TweenState::loopType, type);
    return *this;
}

Tween Tween::Append(Tween tween) const {
    if (!IsActive()) return *this;
    // The old end is where the new tween starts, and where a later Join starts too. After
    // appending 1 s and then 2 s, lastAppended is 1 and the length 3; joining 3 s starts at 1 and
    // makes the length 4.
    _state->lastAppended = _state->duration;
    return Join(tween);
}

Tween Tween::Join(Tween tween) const {
    return IsActive() ? Insert(_state->lastAppended, tween) : *this;
}

Tween Tween::Insert(float atSeconds, Tween tween) const {
    if (!IsActive() || !tween.IsActive()) return *this;
    auto child = Runner().Take(*tween._state);
    // Take finds nothing when the tween already belongs to a sequence, which leaves both as they
    // were.
    if (!child) return *this;
    // A sequence has a length, so nothing in it can loop for ever.
    child->loops = std::max(child->loops, 1);
    child->sequence = _state;
    // The child's length is read only here, so its delay and loops must be set before it is added.
    _state->duration = std::max(_state->duration, atSeconds + child->TotalLength());
    auto& children = _state->children;
    // The upper bound puts a child after those with the same start, so callbacks at one moment run
    // in the order they were added.
    const auto place = std::ranges::upper_bound(children, atSeconds, {}, &TweenState::Child::start);
    children.insert(place, {atSeconds, std::move(child)});
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    if (!IsActive()) return *this;
    // A Join after this starts together with the interval, not after it.
    _state->lastAppended = _state->duration;
    _state->duration += seconds;
    return *this;
}

Tween Tween::AppendCallback(Callback callback) const {
    // The check comes before After, which adds a tween to the runner at once: left there by an
    // inactive sequence, it would call back on its own.
    return IsActive() ? Append(tween::After(nullptr, 0, std::move(callback))) : *this;
}

Tween Tween::InsertCallback(float atSeconds, Callback callback) const {
    return IsActive() ? Insert(atSeconds, tween::After(nullptr, 0, std::move(callback))) : *this;
}

bool Tween::IsActive() const {
    return _state && !_state->IsOver();
}

void Tween::Kill() const {
    if (_state) _state->Kill();
}

namespace tween {

Tween Progress(const Referable* target, float duration, std::function<void(float)> apply) {
    TweenState& state = Runner().Add(target, duration);
    state.apply = std::move(apply);
    return Tween(&state);
}

Tween Sequence(const Referable* target) {
    // Linear, because the eased progress of a sequence is the time its children get.
    return Progress(target, 0, {}).SetEase(Ease::Linear);
}

Tween After(const Referable* target, float seconds, Tween::Callback callback) {
    return Progress(target, seconds, {}).SetRealTime().OnComplete(std::move(callback));
}

void Kill(const Referable* target) {
    if (target)
        Runner().KillWhere([life = target->GetLife()](const TweenState& state) { return state.target == life; });
}

void KillAll() {
    Runner().KillWhere([](const TweenState& state) { return !state.outlivesKillAll; });
}

int Count() {
    return Runner().Count();
}

}  // namespace tween

}  // namespace keyhole::engine
