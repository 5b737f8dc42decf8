/*
 * Keeps a sideways strip of cards and a selected index in step. While the strip is held or moves
 * fast, the card nearest the middle becomes the selection; once it is slow, the content eases
 * towards the selected card and the selection stays put. ArrangeItems places and tints the cards
 * on both paths, and UpdateItemsOrder adds the change of selection with its vibration and event.
 * Initialize has to run first, since it finds the scroll view and the cards.
 */
#include "ui/lobby/items_scroll_view.h"

#include <numeric>

#include "core/haptics/vibrations_event_channel.h"

namespace keyhole::ui {

namespace {

constexpr int kCardsAtFirst = 5;
constexpr float kHintFadeRate = 4;

// Fades in by 4 a second, so a hint is full after a quarter of one. When not due it goes at once,
// and its alpha returns to 0 for the next fade.
void UpdateHint(Image& hint, bool isDue) {
    hint.SetActive(isDue);
    hint.SetAlpha(isDue ? engine::Clamp01(hint.color.a + kHintFadeRate * Time::Delta()) : 0);
}

}  // namespace

void ScrollItem::Fade(float value) {
    for (const auto& image : imagesToFade) image->SetAlpha(value);
}

void ItemsScrollView::Fields(engine::FieldVisitor& field) {
    field("snapSpeed", snapSpeed);
    field("startSpanVelocity", startSpanVelocity);
    field("distanceBetweenItems", distanceBetweenItems);
    field("itemWidth", itemWidth);
    field("scaleRange", scaleRange);
    field("colorValueRange", colorValueRange);
    field("distanceRange", distanceRange);
    field.Required("leftBorder", leftBorder);
    field.Required("rightBorder", rightBorder);
    field.Required("content", content);
    field.Required("viewport", viewport);
}

void ItemsScrollView::Initialize() {
    _scroll = GetComponent<engine::ScrollView>();
    _scroll->ValueChanged.Clear();
    _scroll->ValueChanged.Add(this, [this] {
        if (_scroll->IsHeld()) UpdateItemsOrder();
    });
    const auto items = GetComponentsInChildren<ScrollItem>(true);
    Items.assign(items.begin(), items.end());
    Refresh(kCardsAtFirst);
}

void ItemsScrollView::Refresh(int count) {
    const float gaps = static_cast<float>(count - 1);
    content->SetAnchoredPosition(Vec2(0));
    content->SetWidth(GetRect().Size().x + (itemWidth - distanceBetweenItems) * gaps);
    for (std::size_t i = 0; i < Items.size(); ++i) {
        // Card i stands i - gaps / 2 spacings from the content's middle: for a count of 5, cards 0
        // to 4 are at -2 to 2 and card 5 is at 3.
        Items[i]->GetRect().SetAnchoredPosition({(static_cast<float>(i) - gaps / 2) * distanceBetweenItems, 0});
    }
    UpdateItemsOrder();
}

void ItemsScrollView::SelectItem(int index) {
    selectedItemIndex = index;
    _scroll->velocity = Vec2(0);
    content->SetAnchoredPosition({-Items.at(index)->X(), 0});
    // With the cards spaced apart, the chosen one is now nearest and already stored as selected,
    // so this call only rearranges and the event is raised below, even for an unchanged index.
    UpdateItemsOrder();
    IndexChanged.Raise();
}

void ItemsScrollView::UpdateVisibleArea() {
    RectTransform& view = GetRect();
    const float scale = GetComponentInParent<Canvas>()->Scale();
    const float room = view.ParentRect()->Size().x;
    // In a room of 1000, a view of 800 leaves margins of 200; at scale 2 they shrink to 100 and
    // the view widens to 900.
    view.SetWidth(room - (room - view.Size().x) / scale);
    view.SetAnchoredPosition(view.AnchoredPosition() / Vec2(scale, 1));
}

void ItemsScrollView::OnFrame() {
    if (Items.empty()) return;
    // The speed has to be strictly below the limit, so with a limit of 0 the strip never snaps.
    if (!_scroll->IsHeld() && Velocity() < startSpanVelocity) {
        const Vec2 target(-Items[selectedItemIndex]->X(), 0);
        // Covers a share of the remaining way each frame: at speed 10 and a frame of 0.02 s, a
        // fifth of it.
        content->SetAnchoredPosition(engine::Lerp(content->AnchoredPosition(), target, snapSpeed * Time::Delta()));
        // Coasting on would hold the card off the middle.
        _scroll->velocity = Vec2(0);
        // The returned index is dropped on purpose of keeping the selection: passing nearer to
        // another card while easing changes nothing.
        ArrangeItems();
    } else {
        UpdateItemsOrder();
    }
    UpdateBorders();
}

int ItemsScrollView::ArrangeItems() {
    const auto distanceOf = [this](int index) { return std::abs(OffsetOf(*Items[index])); };
    std::vector<int> nearestFirst(Items.size());
    std::iota(nearestFirst.begin(), nearestFirst.end(), 0);
    // Stable, so of two cards equally far away the lower index counts as nearer.
    std::ranges::stable_sort(nearestFirst, {}, distanceOf);

    // Counted down before use: of 5 cards the nearest gets place 4, on top, and the farthest place
    // 0.
    int place = static_cast<int>(Items.size());
    for (const int index : nearestFirst) {
        engine::Transform& card = Items[index]->GetTransform();
        if (card.SiblingIndex() != --place) card.SetSiblingIndex(place);
        // With the default ranges, a card 535 from the middle has farness 0.5, hence scale 2.025
        // and colour value 0.75.
        const float farness = core::Range::InverseLerp(distanceRange, distanceOf(index));
        card.SetLocalScale(Vec3(scaleRange.Get(farness)));
        Items[index]->Fade(colorValueRange.Get(farness));
    }
    return nearestFirst.at(0);
}

void ItemsScrollView::UpdateItemsOrder() {
    const int nearest = ArrangeItems();
    if (std::exchange(selectedItemIndex, nearest) == nearest) return;
    _vibrationsEvents->Vibrate.Raise(core::HapticType::MediumImpact);
    IndexChanged.Raise();
}

// Reads the scales that ArrangeItems has just set, so it has to follow it. A width of 200 at scale
// 2 reaches 200 to each side of the card's offset.
void ItemsScrollView::UpdateBorders() {
    const float halfView = viewport->Size().x / 2;
    const auto halfWidth = [this](const ScrollItem& item) {
        return itemWidth / 2 * item.GetTransform().LocalScale().x;
    };
    UpdateHint(*rightBorder, OffsetOf(*Items.back()) + halfWidth(*Items.back()) > halfView);
    UpdateHint(*leftBorder, OffsetOf(*Items.front()) - halfWidth(*Items.front()) < -halfView);
}

}  // namespace keyhole::ui
