/*
 * Draws the screen's arrows in two stages. UpdateView first stands an arrow at the position its
 * caller worked out and sets its pointer and texts. Arrange then gathers the arrows that are
 * shown, has SpreadOut find a move for each, and applies it. The placed position and the move are
 * stored apart, so each pass starts from the true place while the last move is still known.
 * Distance has to be set before Arrange, which sorts by it.
 */
#include "ui/arrows/arrows_view.h"

#include "engine/platform/input.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget_walk.h"
#include "engine/widgets/widgets.h"
#include "engine/widgets/world_labels.h"
#include "ui/arrows/screen_space.h"
#include "ui/arrows/spread_out.h"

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
    // Kept with its depth: the caller hands it back when it works out the next place, and
    // FadeTexts reads its z.
    PrevPos = position;
    Place(position, inView);
    GetTransform().SetRotation(UpAlong(direction));
    // This has to follow the turn of the whole arrow, which carries its children along.
    for (const auto& child : upright) child->SetRotation({});
    distanceText->text = distance;
    descriptionText->text = description;
}

void ClosestTargetIndicatorView::Place(Vec3 position, bool inView) {
    _placed = position;
    // The last move is applied again at once, so the arrow does not jump back to its bare place
    // before Arrange picks a new one.
    MoveAside(_aside);
    inViewTargetArrow->SetActive(inView);
    outOfViewTargetArrow->SetActive(!inView);
}

void ClosestTargetIndicatorView::MoveAside(Vec2 move) {
    _aside = move;
    // The move counts from the placed position and not from the current one, so repeated calls do
    // not add up.
    GetTransform().SetPosition({_placed + move, 0});
}

void ClosestHunterTargetIndicatorView::Fields(engine::FieldVisitor& field) {
    ClosestTargetIndicatorView::Fields(field);
    field("innerArrows", innerArrows);
    field("distances", distances);
    field("icons", icons);
    field("distanceRadius", distanceRadius);
}

// Unlike the base, this leaves PrevPos at zero and the root unturned, and drops the description.
void ClosestHunterTargetIndicatorView::UpdateView(Vec3 position, Vec3 direction, const std::string& distance,
                                                  const std::string& /*description*/, bool inView) {
    Place(position, inView);
    for (const auto& arrow : innerArrows) arrow->SetRotation(UpAlong(direction));
    // The distance stands on the far side of the portrait from the pointer.
    const Vec2 away = -engine::Normalized(Vec2(direction));
    for (const auto& label : distances) {
        label->text = distance;
        const Vec2 half = label->TextSize() / 2.0f;
        // The label's half size is projected onto the direction, so its near side, not its centre,
        // lies at the radius. With the pointer straight up, a radius of 50 and a label 60 by 20,
        // the centre goes to (0, -60).
        label->GetRect().SetAnchoredPosition(away * (distanceRadius + glm::dot(glm::abs(away), half)));
    }
}

void ClosestHunterTargetIndicatorView::SetIcon(engine::Sprite icon) {
    for (const auto& image : icons) image->sprite = icon;
}

void ArrowsView::Fields(engine::FieldVisitor& field) {
    field("doorArrow", doorArrow);
    field("singleArrow", singleArrow);
    field("hunterArrow", hunterArrow);
    field("arrows", arrows);
    field("keepClear", keepClear);
    field("edge", edge);
    field("gap", gap);
}

void ArrowsView::HideAll() {
    // Without singleArrow the view counts as not set up, and no arrow is touched.
    if (!singleArrow) return;
    for (const auto& arrow : {singleArrow, doorArrow, hunterArrow}) arrow->SetActive(false);
    for (const auto& arrow : arrows) arrow->SetActive(false);
}

void ArrowsView::Arrange() {
    // The edge and gap are given in the view's own units: at a scale of 1.5, an edge of 20 takes
    // 30 off the room.
    const float scale = GetTransform().WorldScale().x;
    Spreading spreading{.room = engine::Rect{Vec2(0), engine::ScreenSize()}.Grown(-edge * scale),
                        .gap = gap * scale,
                        .stickiness = 3 * gap * scale};
    for (const auto& widget : keepClear) {
        if (!widget->IsActive()) continue;
        // A list that has just been filled takes its size only when it is laid out.
        if (auto* layout = widget->GetComponent<engine::LayoutGroup>()) layout->Arrange();
        // A touch control's whole rectangle is kept clear, but only the paint of what fills its parent.
        RectTransform& rect = RectTransform::Of(*widget);
        const engine::Rect painted = engine::PaintedBounds(*widget);
        const engine::Rect own = rect.FillsParent() ? painted : rect.ScreenRect();
        spreading.inTheWay.push_back(painted.IsEmpty() ? own : own.Union(painted));
    }

    std::vector<ClosestTargetIndicatorView*> shown(arrows.begin(), arrows.end());
    // Equal distances keep the order of the list, so such arrows do not trade priority. The three
    // special arrows are put in front after the sort, whatever their distance.
    std::ranges::stable_sort(shown, {}, &ClosestTargetIndicatorView::Distance);
    shown.insert(shown.begin(), {hunterArrow, doorArrow, singleArrow});
    std::erase_if(shown, [](const auto* arrow) { return !arrow->GetObject().IsActive(); });
    std::vector<engine::Rect> boxes;
    std::vector<Vec2> lastMoves;
    for (ClosestTargetIndicatorView* arrow : shown) {
        FadeTexts(*arrow);
        // The last move is taken out of the box, so SpreadOut sees where the arrow wants to be;
        // otherwise each frame's move would build on the one before.
        boxes.push_back(engine::PaintedBounds(arrow->GetObject()).Moved(-arrow->Aside()));
        lastMoves.push_back(arrow->Aside());
    }
    const std::vector<Vec2> moves = SpreadOut(spreading, boxes, lastMoves);
    auto& worldLabels = engine::GetWorld().Use<engine::WorldLabels>();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        shown[i]->MoveAside(moves[i]);
        // Nothing in the world is to be read through an arrow, not even between its parts.
        worldLabels.KeepClear(boxes[i].Moved(moves[i]));
    }
}

void ArrowsView::FadeTexts(ClosestTargetIndicatorView& arrow) const {
    constexpr float kFadesPerSecond = 8;
    constexpr float kAtHand = 2.4f;
    if (!arrow.descriptionText) return;
    // An arrow at the screen's edge keeps its texts however near its target is. A full fade takes
    // an eighth of a second.
    const bool isAtHand = arrow.inViewTargetArrow->IsActiveSelf() && arrow.PrevPos.z < kAtHand;
    for (Label* text : {arrow.distanceText, arrow.descriptionText}) {
        text->SetAlpha(engine::MoveTowards(text->color.a, isAtHand ? 0 : 1, kFadesPerSecond * Time::RealDelta()));
    }
}

}  // namespace keyhole::ui
