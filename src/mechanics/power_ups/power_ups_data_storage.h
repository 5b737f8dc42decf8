#pragma once

#include "engine/content/fields.h"
#include "mechanics/power_ups/power_up_type.h"

namespace keyhole::mechanics {

struct PowerUpSaveData {
    void Fields(engine::FieldVisitor& field);

    /// A new player's count of each.
    static constexpr int kStartingCount = 1;

    /// None until one is read, so that an entry whose type is damaged counts for no power-up.
    PowerUpType type = PowerUpType{-1};
    int count = kStartingCount;
};

struct PowerUpSaveDataContainer {
    void Fields(engine::FieldVisitor& field) { field("saveData", saveData); }

    std::vector<PowerUpSaveData> saveData;
};

/// How many of each power-up the player owns. A new player has one of each; every change is saved at once.
class PowerUpsDataStorage {
public:
    static constexpr std::string_view SaveKey = "PowerUpsSaveKey";

    void Initialize();

    int GetCount(PowerUpType type) const;
    bool TryUsePowerUp(PowerUpType type);
    void AddPowerUp(PowerUpType type, int count);
    void AddAll(int addValue);
    /// Back to one, without saving.
    void ResetCount(PowerUpType type);
    void SaveData() const;

    PowerUpSaveDataContainer PowerUpsData;  ///< After Initialize, one entry of each type, in their order.

private:
    int& CountOf(PowerUpType type);
};

}  // namespace keyhole::mechanics
