#pragma once

#include "core/values/ranges.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/widgets.h"

namespace keyhole::core {
struct VibrationsEventChannel;
}

namespace keyhole::ui {

/// One card of an ItemsScrollView.
class ScrollItem : public engine::Widget {
public:
    void Fields(engine::FieldVisitor& field) override { field("imagesToFade", imagesToFade); }

    float X() const { return GetRect().AnchoredPosition().x; }
    void Fade(float value);

    std::vector<Ref<Image>> imagesToFade;
};

/// A strip of cards that is dragged sideways. The card nearest the middle is selected, drawn largest and on top, and
/// pulled to the middle once the strip slows down. It sits beside a ScrollView.
class ItemsScrollView : public engine::Widget {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Inject(engine::Injector& inject) override { inject(_vibrationsEvents); }
    void Initialize();

    /// Centres the first `count` cards on the strip; the rest continue to the right.
    void Refresh(int count);
    /// Jumps there.
    void SelectItem(int index);
    /// Divides its side margins by the canvas's scale, so that they count in pixels.
    void UpdateVisibleArea();
    float Velocity() const { return std::abs(_scroll->velocity.x); }

    Event<> IndexChanged;
    std::vector<Ref<ScrollItem>> Items;
    int selectedItemIndex = 0;

    float snapSpeed = 10;
    float startSpanVelocity = 0;  ///< Below this speed the strip snaps.
    float distanceBetweenItems = 0;
    float itemWidth = 0;
    core::FloatRange scaleRange{2.1f, 1.95f};  ///< Both run from the middle to the far end of `distanceRange`.
    core::FloatRange colorValueRange{1, 0.5f};
    core::FloatRange distanceRange{0, 1070};
    Ref<Image> leftBorder;  ///< Hints that more cards lie to that side.
    Ref<Image> rightBorder;
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;

private:
    void OnFrame() override;
    /// Scales, fades and stacks the cards, and gives the index of the nearest.
    int ArrangeItems();
    void UpdateItemsOrder();
    void UpdateBorders();
    float OffsetOf(const ScrollItem& item) const { return item.X() + content->AnchoredPosition().x; }

    Ref<engine::ScrollView> _scroll;
    core::VibrationsEventChannel* _vibrationsEvents = nullptr;
};

}  // namespace keyhole::ui
