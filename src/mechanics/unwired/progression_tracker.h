#pragma once

#include "core/events/progression_event_channels.h"
#include "core/values/ranges.h"

namespace keyhole::mechanics {

/// The two ends of a run along z.
class ProgressionPoints : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override {
        field.Required("start", start);
        field.Required("finish", finish);
    }

    core::FloatRange Bounds() const { return {start->Position().z, finish->Position().z}; }

    Ref<engine::Transform> start;
    Ref<engine::Transform> finish;
};

/// Reports how far each of several runners has come along z, from 0 to 1.
class ProgressionTracker : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override {
        field.Required("multipleProgressionEventChannel", multipleProgressionEventChannel);
    }

    void Load(const core::FloatRange& moveBounds, std::vector<Ref<engine::Transform>> trackingTransforms);
    void Track();
    void Finish() const { multipleProgressionEventChannel->CallFinished(); }
    void Reset() const { multipleProgressionEventChannel->CallReset(); }
    /// 0 for a runner that there is not.
    float operator[](int index) const {
        return index >= 0 && index < std::ssize(_progression) ? _progression[index] : 0;
    }

    Asset<core::MultipleProgressionEventChannel> multipleProgressionEventChannel;

private:
    core::FloatRange _moveBounds;
    std::vector<Ref<engine::Transform>> _trackingTransforms;
    std::vector<float> _progression;
};

}  // namespace keyhole::mechanics
