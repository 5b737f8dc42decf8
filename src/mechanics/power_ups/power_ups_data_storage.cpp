/*
 * Loads the power-up counts into a list with one entry for each type, changes them in memory and
 * writes the whole list back. Initialize must run first, because the other methods use a type's
 * number as its index in that list.
 */
#include "mechanics/power_ups/power_ups_data_storage.h"

#include "core/saving/data_saver.h"
#include "core/values/counts.h"

namespace keyhole::mechanics {

void PowerUpSaveData::Fields(engine::FieldVisitor& field) {
    field("type", type);
    field.Count("count", count);
}

void PowerUpsDataStorage::Initialize() {
    const auto stored = core::DataSaver::Get<PowerUpSaveDataContainer>(SaveKey).value_or(PowerUpSaveDataContainer{});
    PowerUpsData.saveData.clear();
    for (const PowerUpType type : engine::EnumValues<PowerUpType>()) {
        // The first entry of a type wins and a missing type gets the starting count: a save
        // holding Speed 4 and Speed 9 loads as Speed 4 and 1 of everything else.
        const auto first = std::ranges::find(stored.saveData, type, &PowerUpSaveData::type);
        PowerUpsData.saveData.push_back(
            {type, first == stored.saveData.end() ? PowerUpSaveData::kStartingCount : first->count});
    }
}

int PowerUpsDataStorage::GetCount(PowerUpType type) const {
    return PowerUpsData.saveData.at(static_cast<std::size_t>(type)).count;
}

bool PowerUpsDataStorage::TryUsePowerUp(PowerUpType type) {
    // Refusing here keeps a count from being taken below zero.
    if (GetCount(type) <= 0) return false;
    AddPowerUp(type, -1);
    return true;
}

void PowerUpsDataStorage::AddPowerUp(PowerUpType type, int count) {
    // Saturated, so a large reward stops at the limit instead of overflowing.
    CountOf(type) = core::AddSaturated(CountOf(type), count);
    SaveData();
}

void PowerUpsDataStorage::AddAll(int addValue) {
    // Changes every entry before saving, which costs one write instead of one for each type.
    for (PowerUpSaveData& entry : PowerUpsData.saveData) entry.count = core::AddSaturated(entry.count, addValue);
    SaveData();
}

void PowerUpsDataStorage::ResetCount(PowerUpType type) {
    CountOf(type) = PowerUpSaveData::kStartingCount;
}

void PowerUpsDataStorage::SaveData() const {
    core::DataSaver::Save(SaveKey, PowerUpsData);
}

int& PowerUpsDataStorage::CountOf(PowerUpType type) {
    return PowerUpsData.saveData.at(static_cast<std::size_t>(type)).count;
}

}  // namespace keyhole::mechanics
