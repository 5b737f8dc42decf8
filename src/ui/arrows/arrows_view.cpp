#include "ui/arrows/arrows_view.h"

#include "engine/widgets/widgets.h"
#include "ui/arrows/screen_space.h"

namespace keyhole::ui {

void ClosestTargetIndicatorView::Fields(engine::FieldVisitor& field) {
    field("inViewTargetArrow", inViewTargetArrow);
    field("outOfViewTargetArrow", outOfViewTargetArrow);
    field("distanceText", distanceText);
    field("descriptionText", descriptionText);
    field("upright", upright);
}

void ClosestTargetIndicatorView::UpdateView(Vec3 position, Vec3 direction, const std::string& distance,
                                            const std::string& description, bool inView) {
    PrevPos = position;
    Place(position, inView);
    GetTransform().SetRotation(UpAlong(direction));
    for (const auto& child : upright) child->SetRotation({});
    distanceText->text = distance;
    descriptionText->text = description;
}

void ClosestTargetIndicatorView::Place(Vec3 position, bool inView) {
    GetTransform().SetPosition({position.x, position.y, 0});
    inViewTargetArrow->SetActive(inView);
    outOfViewTargetArrow->SetActive(!inView);
}

void ClosestHunterTargetIndicatorView::Fields(engine::FieldVisitor& field) {
    ClosestTargetIndicatorView::Fields(field);
    field("innerArrows", innerArrows);
    field("distances", distances);
    field("icons", icons);
}

void ClosestHunterTargetIndicatorView::UpdateView(Vec3 position, Vec3 direction, const std::string& distance,
                                                  const std::string& /*description*/, bool inView) {
    Place(position, inView);
    for (const auto& arrow : innerArrows) arrow->SetRotation(UpAlong(direction));
    for (const auto& label : distances) label->text = distance;
}

void ClosestHunterTargetIndicatorView::SetIcon(engine::Sprite icon) {
    for (const auto& image : icons) image->sprite = icon;
}

void ArrowsView::Fields(engine::FieldVisitor& field) {
    field("doorArrow", doorArrow);
    field("singleArrow", singleArrow);
    field("hunterArrow", hunterArrow);
    field("arrows", arrows);
}

void ArrowsView::HideAll() {
    if (!singleArrow) return;
    for (const auto& arrow : {singleArrow, doorArrow, hunterArrow}) arrow->SetActive(false);
    for (const auto& arrow : arrows) arrow->SetActive(false);
}

void ArrowsView::OnLateFrame() {
    constexpr float kFadesPerSecond = 8;
    constexpr float kAtHand = 2.4f;
    const Vec2 captionRoom = Vec2(280, 76) * GetTransform().WorldScale().x;
    std::vector<ClosestTargetIndicatorView*> shown(arrows.begin(), arrows.end());
    std::erase_if(shown, [](const auto* arrow) { return !arrow->GetObject().IsActive(); });
    std::ranges::stable_sort(shown, {}, [](const auto* arrow) { return arrow->PrevPos.z; });

    for (auto arrow = shown.begin(); arrow != shown.end(); ++arrow) {
        const bool isCrowded = std::any_of(shown.begin(), arrow, [&](const auto* nearer) {
            return glm::all(glm::lessThan(glm::abs(Vec2(nearer->PrevPos - (*arrow)->PrevPos)), captionRoom));
        });
        // Over a task at hand they would climb under the timer.
        const bool isAtHand = (*arrow)->inViewTargetArrow->IsActiveSelf() && (*arrow)->PrevPos.z < kAtHand;
        const float alpha = isCrowded || isAtHand ? 0 : 1;
        for (Label* text : {(*arrow)->distanceText, (*arrow)->descriptionText}) {
            text->SetAlpha(engine::MoveTowards(text->color.a, alpha, kFadesPerSecond * Time::RealDelta()));
        }
    }
}

}  // namespace keyhole::ui
