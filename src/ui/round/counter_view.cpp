/*
 * Assigns the round's victims to a fixed row of face icons, so that a catch can later be shown
 * from the skin name alone. LoadItems hands out the row in order and records each skin's item in a
 * map; UpdateValueAnimated looks the skin up there and marks its item as caught.
 */
#include "ui/round/counter_view.h"

#include "characters/units/unit.h"
#include "engine/animation/animator.h"
#include "engine/widgets/widgets.h"

namespace keyhole::ui {

void PlayerCountItem::Fields(engine::FieldVisitor& field) {
    field("playerIcon", playerIcon);
    field("crossImage", crossImage);
}

void PlayerCountItem::SetIcon(engine::Sprite icon) {
    playerIcon->sprite = std::move(icon);
}

void PlayerCountItem::SetCaught(bool caught) {
    playerIcon->material = caught ? ImageMaterial::Grey : ImageMaterial::None;
    crossImage->SetActive(caught);
}

void CounterView::Fields(engine::FieldVisitor& field) {
    field("animator", animator);
    field("items", items);
}

void CounterView::LoadItems(const std::vector<Ref<characters::Unit>>& alivePlayers) {
    _items.clear();
    auto item = items.begin();
    for (const auto& unit : alivePlayers) {
        // With five victims and four items, the fifth gets no face; its catch still plays the
        // animation but marks nothing.
        if (unit->role != characters::UnitRole::Victim || item == items.end()) continue;
        _items[unit->skinName] = *item;
        (*item)->SetIcon(unit->skinIcon);
        (*item++)->SetActive(true);
    }
    // A level with fewer victims must not show faces of the last round.
    for (; item != items.end(); ++item) (*item)->SetActive(false);
    // Items are reused between rounds, so the grey and the cross of earlier catches have to be
    // cleared.
    Reset();
}

void CounterView::UpdateValueAnimated(characters::VictimSkinName skinName) {
    animator->Play("UpdateValue");
    if (const auto found = _items.find(skinName); found != _items.end()) found->second->Disable();
}

void CounterView::Reset() {
    for (const auto& item : items) item->Reset();
}

void CounterView::ShowAllItems() {
    for (const auto& item : items) item->SetActive(true);
}

}  // namespace keyhole::ui
