/*
 * Shows a level as a row of equal parts and pops up a completion image on one part per finished
 * step. LoadLevel takes missing parts from the pool and hides surplus ones, UpdateProgress
 * completes a single part, and Reset hides the completion images again.
 */
#include "ui/unwired/kit/progress_parts_bar.h"

#include "core/pool/pool_manager.h"
#include "engine/widgets/layout.h"

namespace keyhole::ui {

void ShowPartAnimation::Fields(engine::FieldVisitor& field) {
    field("endValue", endValue);
    field("duration", duration);
}

void ProgressPart::Fields(engine::FieldVisitor& field) {
    PoolObject::Fields(field);
    field("completeImage", completeImage);
}

void ProgressPartsBar::Fields(engine::FieldVisitor& field) {
    ProgressLevels::Fields(field);
    field("showPartAnimation", showPartAnimation);
    field("partsContainer", partsContainer);
    field("horizontalLayout", horizontalLayout);
    field("part", part);
    field("parts", parts);
}

void ProgressPartsBar::LoadLevel(int level, int steps) {
    SetText(level);
    while (std::ssize(parts) < steps)
        parts.emplace_back(core::PoolManager::Instance->PopOrCreate(part, &partsContainer->GetTransform()));
    // With 5 parts and 3 steps, the first three are shown and the last two stay in the list,
    // hidden, for a longer level.
    for (int index = 0; const auto& each : parts) index++ < steps ? each->Show() : each->Hide();
    partsContainer->SetWidth(steps > 0 ? RowWidth(*horizontalLayout, *parts.front(), steps) : 0);
}

void ProgressPartsBar::UpdateProgress(int step) {
    // Step 1 is parts[0], so both 0 and anything beyond the list are ignored.
    if (step <= 0 || step > std::ssize(parts)) return;
    engine::Object& image = *parts[step - 1]->completeImage;
    image.SetActive(true);
    // Starts from nothing, so that the tween to endValue is seen as growth.
    image.GetTransform().SetLocalScale({});
    showPartAnimation->Use(image.GetTransform());
}

void ProgressPartsBar::Reset() {
    for (const auto& each : parts) each->Reset();
}

float RowWidth(const engine::RowLayout& row, const engine::Component& part, int count) {
    // There is one gap fewer than there are parts: 3 parts of 20 with a spacing of 5 give 25 * 3 -
    // 5 = 70. A count of 0 would give a negative width, so callers handle it themselves.
    return (RectTransform::Of(part.GetObject()).Size().x + row.spacing) * static_cast<float>(count) - row.spacing;
}

}  // namespace keyhole::ui
