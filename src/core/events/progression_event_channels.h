#pragma once

#include "engine/engine.h"

namespace keyhole::core {

/// An asset through which scene objects report one progress value.
struct ProgressionEventChannel {
    void Fields(engine::FieldVisitor& /*field*/) {}

    void CallUpdated(float progression) const { Updated.Raise(progression); }
    void CallReset() const { Reset.Raise(); }

    Event<float> Updated;
    Event<> Reset;
};

/// The same for several values at once.
struct MultipleProgressionEventChannel {
    void Fields(engine::FieldVisitor& /*field*/) {}

    void CallUpdated(const std::vector<float>& progression) const { Updated.Raise(progression); }
    void CallLoaded(int count) const { Loaded.Raise(count); }
    void CallReset() const { Reset.Raise(); }
    void CallFinished() const { Finished.Raise(); }

    Event<const std::vector<float>&> Updated;
    Event<int> Loaded;
    Event<> Reset;
    Event<> Finished;
};

}  // namespace keyhole::core
