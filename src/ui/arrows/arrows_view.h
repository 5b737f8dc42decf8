#pragma once

#include "engine/engine.h"
#include "engine/widgets/sprite.h"

namespace keyhole::engine {
class Image;
class Label;
}  // namespace keyhole::engine

namespace keyhole::ui {

/// One arrow: over its target while that is in view, else at the screen's edge and pointing outward.
class ClosestTargetIndicatorView : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    virtual void UpdateView(Vec3 position, Vec3 direction, const std::string& distance, const std::string& description,
                            bool inView);

    Ref<engine::Object> inViewTargetArrow;
    Ref<engine::Object> outOfViewTargetArrow;
    Ref<engine::Label> distanceText;
    Ref<engine::Label> descriptionText;
    std::vector<Ref<engine::Transform>> upright;  ///< Children that stay readable however the arrow turns.
    Vec3 PrevPos{0};                              ///< Zero until it is placed.

protected:
    void Place(Vec3 position, bool inView);

private:
    void OnDisabled() override { PrevPos = {}; }
};

/// The hunter's arrow, which carries its picture. Only the inner arrows turn, and it never glides.
class ClosestHunterTargetIndicatorView : public ClosestTargetIndicatorView {
public:
    void Fields(engine::FieldVisitor& field) override;

    void UpdateView(Vec3 position, Vec3 direction, const std::string& distance, const std::string& description,
                    bool inView) override;
    void SetIcon(engine::Sprite icon);

    std::vector<Ref<engine::Transform>> innerArrows;
    std::vector<Ref<engine::Label>> distances;
    std::vector<Ref<engine::Image>> icons;
};

/// The arrows of the in-round screen. They need no start-up step.
class ArrowsView : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void HideAll();

    Ref<ClosestTargetIndicatorView> doorArrow;  ///< For a hunter it points at the key's carrier.
    Ref<ClosestTargetIndicatorView> singleArrow;
    Ref<ClosestTargetIndicatorView> hunterArrow;
    std::vector<Ref<ClosestTargetIndicatorView>> arrows;  ///< One for each task.

private:
    /// Where the tasks' arrows crowd, only the nearest keeps its texts.
    void OnLateFrame() override;
};

}  // namespace keyhole::ui
