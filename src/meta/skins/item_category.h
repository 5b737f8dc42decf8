#pragma once

#include "characters/units/unit_role.h"

namespace keyhole::meta {

/// A side's catalogue of skins. Its name is also the key of its saved record.
enum class ItemCategory { Hunter, Victim };

constexpr ItemCategory ToItemCategory(characters::UnitRole role) {
    return role == characters::UnitRole::Hunter ? ItemCategory::Hunter : ItemCategory::Victim;
}

}  // namespace keyhole::meta
