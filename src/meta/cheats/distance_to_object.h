#pragma once

#include "engine/engine.h"

namespace keyhole::meta {

/// Logs how far apart two objects are along the floor, and the square of that, every frame.
class DistanceToObject : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override {
        field("from", from);
        field("to", to);
    }

    Ref<engine::Transform> from;
    Ref<engine::Transform> to;

private:
    void OnFrame() override {
        if (!from || !to) return;
        const Vec3 difference = engine::Flat(to->Position() - from->Position());
        Log::Info("{} {}", glm::length(difference), engine::SquaredLength(difference));
    }
};

}  // namespace keyhole::meta
