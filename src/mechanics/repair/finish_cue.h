#pragma once

#include "engine/engine.h"

namespace keyhole::mechanics {

/// Shows an object, such as a burst of stars with its sound, when the task on the same object is finished.
class FinishCue : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Inject(engine::Injector& inject) override;

    Ref<engine::Object> cue;
    Ref<engine::Object> trouble;  ///< Hidden at the same moment; optional.
};

}  // namespace keyhole::mechanics
