#pragma once

#include "engine/engine.h"
#include "engine/widgets/widgets.h"
#include "meta/skins/item_category.h"

namespace keyhole::ui {
class Button;
}

namespace keyhole::meta {

struct LoadTabButtonData {
    std::string TabName;
    std::function<void(ItemCategory)> ActivationHandler;
    ItemCategory Category = ItemCategory::Hunter;
};

/// One look of a tab.
struct ShopTabButtonComponents {
    void Fields(engine::FieldVisitor& field) {
        field.Required("button", button);
        field.Required("text", text);
    }

    Ref<engine::Object> button;
    Ref<Label> text;
};

class ShopTabButton : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Load(const LoadTabButtonData& data);
    void Activate(bool withoutNotify);
    void Deactivate() { Show(false); }

    ItemCategory Category = ItemCategory::Hunter;
    Ref<ui::Button> button;
    ShopTabButtonComponents activatedComponents;
    ShopTabButtonComponents deactivatedComponents;

private:
    void Show(bool isActivated);

    std::function<void(ItemCategory)> _activateCallback;
};

/// The tabs are its children, in the order of the catalogue's categories.
class ShopTabsHolder : public engine::Component {
public:
    void Load(const std::vector<LoadTabButtonData>& tabs);
    /// Shows which tab is chosen, and notifies nobody.
    void Select(ItemCategory category);
};

}  // namespace keyhole::meta
