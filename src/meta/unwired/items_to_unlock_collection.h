/*
 * Describes a serialised list of unlockable items, each a required name with two sprites and a
 * template, which callers read by position.
 */
#pragma once

#include "engine/engine.h"
#include "engine/widgets/sprite.h"

namespace keyhole::meta {

struct ItemToUnlockData {
    void Fields(engine::FieldVisitor& field) {
        field.Required("name", name);
        field("lockedSprite", lockedSprite);
        field("unlockedSprite", unlockedSprite);
        field("itemTemplate", itemTemplate);
    }

    std::string name;
    engine::Sprite lockedSprite;
    engine::Sprite unlockedSprite;
    Template<> itemTemplate;
};

/// The items that an UnlockItemProgression counts its way through.
struct ItemsToUnlockCollection {
    void Fields(engine::FieldVisitor& field) { field("items", items); }

    int Count() const { return static_cast<int>(items.size()); }
    // An index past the end throws std::out_of_range, and so does a negative one, which turns into
    // a huge unsigned value.
    const ItemToUnlockData& operator[](int index) const { return items.at(index); }

    std::vector<ItemToUnlockData> items;
};

}  // namespace keyhole::meta
