#pragma once

#include "ui/unwired/anchoring/world_snapping.h"

namespace keyhole::ui {

/// Points at one target, and destroys its own object once that is gone.
class QuestPointer : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    Ref<engine::Transform> targetPosition;
    Ref<engine::Transform> pointer;
    std::vector<Ref<engine::Object>> icons;
    float borderSize = 100;
    float scaleFactor = 1;

private:
    void OnFrame() override;
};

/// Hangs an arrow over a target on the screen; else holds it in the margins, turned the way that the target lies.
class WorldToUIDirectionConverter : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    static bool InView(Vec3 position);
    bool TryClampPosition(Vec3 position, Vec3& result) const;

    Ref<engine::Transform> from;
    Ref<engine::Transform> target;
    Ref<engine::Transform> arrow;
    core::Vector2Range boundsPercent;

protected:
    void Place(float height) const;

private:
    void OnFrame() override;
};

/// The same, hanging lower.
class WorldToUIDirection : public WorldToUIDirectionConverter {
private:
    void OnFrame() override { Place(3.35f); }
};

/// Places one arrow as the round's arrows are placed, by the finder on its object.
class WorldToUIDirectionConverter1 : public CameraFollower {
public:
    void Fields(engine::FieldVisitor& field) override;

    Ref<engine::Transform> from;
    Ref<engine::Transform> target;
    Ref<engine::Transform> arrow;

private:
    void Follow() override;
};

}  // namespace keyhole::ui
