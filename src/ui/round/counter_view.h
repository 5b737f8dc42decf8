#pragma once

#include <map>

#include "characters/units/victim_skin_name.h"
#include "engine/engine.h"
#include "engine/widgets/sprite.h"

namespace keyhole::characters {
class Unit;
}

namespace keyhole::engine {
class Animator;
class Image;
}  // namespace keyhole::engine

namespace keyhole::ui {

/// One victim's face in the counter, greyed and crossed out once it is caught.
class PlayerCountItem : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Disable() { SetCaught(true); }
    void Enable() { SetCaught(false); }
    void Reset() { Enable(); }
    void SetIcon(engine::Sprite icon);

    Ref<engine::Image> playerIcon;
    Ref<engine::Object> crossImage;

private:
    void SetCaught(bool caught);
};

/// The round's victims, known by their skins.
class CounterView : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void LoadItems(const std::vector<Ref<characters::Unit>>& alivePlayers);
    /// Crosses out the victim in that skin.
    void UpdateValueAnimated(characters::VictimSkinName skinName);
    void Reset();
    void ShowAllItems();
    void Show() { SetActive(true); }

    Ref<engine::Animator> animator;
    std::vector<Ref<PlayerCountItem>> items;

private:
    std::map<characters::VictimSkinName, Ref<PlayerCountItem>> _items;
};

}  // namespace keyhole::ui
