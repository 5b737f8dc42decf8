/*
 * Late in each frame this collects the painted rectangles of the target arrows on show and moves
 * its own object to a spot that none of them overlaps. The spot in use is tested first, then the
 * list from its start. MoveTo records the choice, and the next frame begins from it.
 */
#include "ui/round/clear_of_arrows.h"

#include "engine/widgets/widget_system.h"
#include "engine/widgets/widgets.h"
#include "ui/arrows/arrows_view.h"

namespace keyhole::ui {

namespace {

std::vector<engine::Rect> ShownArrows() {
    std::vector<engine::Rect> arrows;
    engine::GetWidgets().Walk([&arrows](engine::Object& object, const engine::WidgetState& state) {
        // An indicator faded out to alpha 0 hides nothing, so it blocks no spot.
        if (object.GetComponent<ClosestTargetIndicatorView>() && state.alpha > 0)
            arrows.push_back(engine::PaintedBounds(object));
    });
    return arrows;
}

}  // namespace

void ClearOfArrows::Fields(engine::FieldVisitor& field) {
    field("spots", spots);
    // OnEnabled and OnLateFrame index the list without a test of their own.
    field.Check(!spots.empty(), "needs at least one spot");
}

void ClearOfArrows::OnEnabled() {
    MoveTo(0);
}

void ClearOfArrows::OnLateFrame() {
    const std::vector<engine::Rect> arrows = ShownArrows();
    const auto isClear = [&arrows](engine::Object& spot) {
        const engine::Rect place = engine::RectTransform::Of(spot).ScreenRect();
        return std::ranges::none_of(arrows, [&place](const engine::Rect& arrow) {
            return !arrow.IsEmpty() && !arrow.Intersection(place).IsEmpty();
        });
    };
    // MoveTo runs even for an unchanged spot, so the hint follows a spot whose screen rectangle
    // has shifted.
    if (isClear(*spots[_spot])) return MoveTo(_spot);
    for (std::size_t spot = 0; spot < spots.size(); ++spot) {
        if (isClear(*spots[spot])) return MoveTo(spot);
    }
}

void ClearOfArrows::MoveTo(std::size_t spot) {
    _spot = spot;
    const engine::Rect place = engine::RectTransform::Of(*spots[spot]).ScreenRect();
    engine::RectTransform& rect = engine::RectTransform::Of(GetObject());
    // Centres are matched: from (100, 250) to a spot at (300, 200) the offset is (200, -50).
    const Vec2 offset = place.Center() - rect.ScreenRect().Center();
    GetTransform().SetPosition(GetTransform().Position() + Vec3(offset, 0));
}

}  // namespace keyhole::ui
