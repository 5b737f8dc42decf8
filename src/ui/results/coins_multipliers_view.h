#pragma once

#include "core/values/ranges.h"
#include "engine/widgets/widgets.h"

namespace keyhole::ui {

class MultiplierZonePart : public engine::Widget {
public:
    void Fields(engine::FieldVisitor& field) override { field("multiplier", multiplier); }

    /// For a screen point: its left edge counts, and its right edge does not.
    bool Contains(Vec3 position) const;

    int multiplier = 1;
};

/// An arrow that swings over multiplier zones, and the reward that it would give right now.
class CoinsMultipliersView : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Initialize() { _zones = GetComponentsInChildren<MultiplierZonePart>(true); }

    void Activate();
    void UpdateReward(int reward);
    /// 1 when the arrow is over no zone.
    int GetMultiplier() const;
    void Pause() { _moveAnimation.Pause(); }
    void Resume() { _moveAnimation.Play(); }

    float moveDuration = 1;
    Curve ease;
    Ref<Label> rewardText;
    Ref<RectTransform> arrow;  ///< A child of `moveBounds`.
    Ref<RectTransform> moveBounds;

private:
    /// The developer's keys.
    void OnFrame() override;
    void OnDisabled() override { _moveAnimation.Kill(); }
    void ReadBounds();
    void PutArrow(float x);
    void InspectFirstZone();

    Tween _moveAnimation;
    core::FloatRange _moveBounds;
    std::vector<MultiplierZonePart*> _zones;
    int _reward = 1;
};

}  // namespace keyhole::ui
