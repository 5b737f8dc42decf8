/*
 * Synthesises clips on two threads, one for short and one for long recipes, under a single mutex.
 * Request queues a recipe, Work renders it, and TakeFinished collects the results. Recipes are
 * told apart by address.
 */
#include "engine/audio/clip_renderer.h"

#include <algorithm>
#include <utility>

namespace keyhole::engine {

namespace {

constexpr float kLongClipSeconds = 12;

}  // namespace

// The threads use the mutex, the condition and the lists, so the lanes stay declared after those:
// they are then built last and joined first.
ClipRenderer::ClipRenderer() {
    for (Lane* lane : {&_shortClips, &_longClips}) {
        lane->thread = std::jthread([this, lane](const std::stop_token& stop) { Work(stop, *lane); });
    }
}

bool ClipRenderer::IsLong(const synth::Recipe& recipe) {
    return recipe.Seconds() > kLongClipSeconds;
}

void ClipRenderer::Request(const synth::Recipe& recipe, bool urgent) {
    const std::scoped_lock lock(_mutex);
    auto& waiting = (IsLong(recipe) ? _longClips : _shortClips).waiting;
    // An address stays in the set after rendering, so repeated requests queue nothing until Forget
    // removes it.
    if (_requested.insert(&recipe).second) {
        waiting.push_back(&recipe);
        ++_unfinished;
        _changed.notify_all();
    }
    if (urgent && std::erase(waiting, &recipe) > 0) waiting.push_front(&recipe);
}

void ClipRenderer::Forget(const synth::Recipe& recipe) {
    const std::scoped_lock lock(_mutex);
    _requested.erase(&recipe);
    // A recipe that a thread has already taken is not in a queue; Work counts that one down.
    _unfinished -= static_cast<int>(std::erase(_shortClips.waiting, &recipe) + std::erase(_longClips.waiting, &recipe));
    std::erase_if(_finished, [&recipe](const Rendered& rendered) { return rendered.recipe == &recipe; });
}

std::vector<ClipRenderer::Rendered> ClipRenderer::TakeFinished() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_finished, {});
}

void ClipRenderer::WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _unfinished == 0; });
}

void ClipRenderer::Work(const std::stop_token& stop, Lane& lane) {
    std::unique_lock lock(_mutex);
    // The wait also returns true on a stop if recipes are queued, hence the second test, which
    // leaves them unrendered.
    while (_changed.wait(lock, stop, [&lane] { return !lane.waiting.empty(); }) && !stop.stop_requested()) {
        const synth::Recipe* recipe = lane.waiting.front();
        lane.waiting.pop_front();
        lock.unlock();
        auto buffer = std::make_unique<SoundBuffer>(synth::Synthesise<std::int16_t>(*recipe), recipe->stereo);
        lock.lock();
        // Forget may have come during the synthesis; the samples are then dropped.
        if (_requested.contains(recipe)) _finished.push_back({recipe, std::move(buffer)});
        --_unfinished;
        _changed.notify_all();
    }
}

}  // namespace keyhole::engine
