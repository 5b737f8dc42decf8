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
    float Distance = 0;                           ///< To its target; the nearer ones keep their places.

    /// Where it stands: moved that far from where it was placed.
    void MoveAside(Vec2 move);
    Vec2 Aside() const { return _aside; }

protected:
    void Place(Vec3 position, bool inView);

private:
    void OnDisabled() override {
        PrevPos = {};
        _aside = {};
    }

    Vec2 _placed{0};
    Vec2 _aside{0};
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
    float distanceRadius = 0;  ///< From the middle to the distance's nearest side.
};

/// The arrows of the in-round screen. They need no start-up step.
class ArrowsView : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void HideAll();
    /// Moves the arrows that are shown out of the way of the screen's widgets and of each other, as little as each can.
    /// The hunter's comes first, then the door's, then the nearer ones.
    void Arrange();

    Ref<ClosestTargetIndicatorView> doorArrow;  ///< For a hunter it points at the key's carrier.
    Ref<ClosestTargetIndicatorView> singleArrow;
    Ref<ClosestTargetIndicatorView> hunterArrow;
    std::vector<Ref<ClosestTargetIndicatorView>> arrows;  ///< One for each task.
    std::vector<Ref<engine::Object>> keepClear;           ///< Widgets that no arrow may cover, while they are shown.
    float edge = 0;                                       ///< Kept free along the screen's sides.
    float gap = 0;                                        ///< Kept free around each arrow.

private:
    /// Over a task at hand its texts would climb to the top of the screen, so they fade.
    void FadeTexts(ClosestTargetIndicatorView& arrow) const;
};

}  // namespace keyhole::ui
