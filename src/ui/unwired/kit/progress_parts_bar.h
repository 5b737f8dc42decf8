#pragma once

#include "core/pool/pool_object.h"
#include "ui/unwired/kit/fill_bars.h"

namespace keyhole::engine {
class RowLayout;
}

namespace keyhole::ui {

struct ShowPartAnimation {
    void Fields(engine::FieldVisitor& field);

    Tween Use(engine::Transform& transform) const { return tween::Scale(transform, endValue, duration); }

    float endValue = 1;
    float duration = 0;
};

class ProgressPart : public core::PoolObject {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    void Reset() { completeImage->SetActive(false); }

    Ref<engine::Object> completeImage;
};

/// A bar of equal parts between two level numbers, completed one by one.
class ProgressPartsBar : public ProgressLevels {
public:
    void Fields(engine::FieldVisitor& field) override;

    void LoadLevel(int level, int steps);
    /// Steps count from 1.
    void UpdateProgress(int step);
    void Reset();

    Asset<ShowPartAnimation> showPartAnimation;
    Ref<RectTransform> partsContainer;
    Ref<engine::RowLayout> horizontalLayout;
    Template<ProgressPart> part;
    std::vector<Ref<ProgressPart>> parts;
};

/// The width of that many parts like this one in the row.
float RowWidth(const engine::RowLayout& row, const engine::Component& part, int count);

}  // namespace keyhole::ui
