/*
 * Turns the runners' z positions into shares of the run and sends them to an event channel; Load
 * must come before Track.
 */
#include "mechanics/unwired/progression_tracker.h"

namespace keyhole::mechanics {

void ProgressionTracker::Load(const core::FloatRange& moveBounds,
                              std::vector<Ref<engine::Transform>> trackingTransforms) {
    _moveBounds = moveBounds;
    _trackingTransforms = std::move(trackingTransforms);
    _progression.assign(_trackingTransforms.size(), 0);
    // Listeners learn the number of runners before the reset reaches them.
    multipleProgressionEventChannel->CallLoaded(static_cast<int>(_progression.size()));
    Reset();
}

void ProgressionTracker::Track() {
    for (std::size_t i = 0; i < _progression.size(); ++i) {
        // With bounds of 10 and 30, a runner at z = 15 has come 0.25.
        _progression[i] = core::Range::InverseLerp(_moveBounds, _trackingTransforms[i]->Position().z);
    }
    multipleProgressionEventChannel->CallUpdated(_progression);
}

}  // namespace keyhole::mechanics
