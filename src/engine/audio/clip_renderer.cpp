#include "engine/audio/clip_renderer.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace keyhole::engine {

namespace {

constexpr float kLongClipSeconds = 8;

std::vector<std::int16_t> Quantise(const std::vector<float>& samples) {
    std::vector<std::int16_t> whole(samples.size());
    std::ranges::transform(samples, whole.begin(), [](float sample) {
        return static_cast<std::int16_t>(sample * std::numeric_limits<std::int16_t>::max());
    });
    return whole;
}

}  // namespace

ClipRenderer::ClipRenderer() {
    for (Lane* lane : {&_shortClips, &_longClips}) {
        lane->thread = std::jthread([this, lane](const std::stop_token& stop) { Work(stop, *lane); });
    }
}

void ClipRenderer::Request(const synth::Recipe& recipe, bool urgent) {
    const std::scoped_lock lock(_mutex);
    auto& waiting = (recipe.Seconds() > kLongClipSeconds ? _longClips : _shortClips).waiting;
    if (_requested.insert(&recipe).second) {
        waiting.push_back(&recipe);
        ++_unfinished;
        _changed.notify_all();
    }
    if (urgent && std::erase(waiting, &recipe) > 0) waiting.push_front(&recipe);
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
    while (_changed.wait(lock, stop, [&lane] { return !lane.waiting.empty(); }) && !stop.stop_requested()) {
        const synth::Recipe* recipe = lane.waiting.front();
        lane.waiting.pop_front();
        lock.unlock();
        auto samples = Quantise(synth::Synthesise(*recipe));
        lock.lock();
        _finished.push_back({recipe, std::move(samples)});
        --_unfinished;
        _changed.notify_all();
    }
}

}  // namespace keyhole::engine
