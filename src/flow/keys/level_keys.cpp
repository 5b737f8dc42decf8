/*
 * Keeps the ground keys of each level number in a saved list and applies that list to the level's
 * pick-ups. UpdateLevelKeys numbers the pick-ups, and that number comes back in the event that
 * PickKey stores.
 */
#include "flow/keys/level_keys.h"

#include "core/saving/data_saver.h"
#include "flow/levels/levels_manager.h"
#include "flow/progress/chapters_levels_data_holder.h"
#include "mechanics/pickups/consumable.h"

namespace keyhole::flow {

void LevelKeys::Initialize() {
    _picked = _consumables->Picked.Subscribe([this](const mechanics::ConsumableUpdateData& data) {
        if (data.Type == mechanics::ConsumableType::Key) PickKey(data);
    });
}

void LevelKeys::PickKey(const mechanics::ConsumableUpdateData& data) const {
    // Pick-ups numbered past the last slot also end here, so they are never remembered.
    if (data.Index < 0 || data.Index >= PickedKeys::kCount) return;
    _progress->PickKey(LevelSaveData::kFirstGroundKey + data.Index);
    PickedKeys keys = Load();
    keys.values[data.Index] = true;
    core::DataSaver::Save(SaveDataKey(), keys);
}

void LevelKeys::UpdateLevelKeys(const engine::Transform& container) const {
    const PickedKeys keys = Load();
    int index = 0;
    for (mechanics::Consumable* key : container.GetComponentsInChildren<mechanics::Consumable>(true)) {
        const bool isTaken = index < PickedKeys::kCount && keys.values[index];
        if (!isTaken) key->SetIndex(index);
        key->SetActive(!isTaken);
        // Counts taken keys too, so that a key keeps its number between visits: with the first one
        // taken, the second is still 1.
        ++index;
    }
}

std::string LevelKeys::SaveDataKey() const {
    return fmt::format("Level{}_KeysCount", _levels->Level);
}

PickedKeys LevelKeys::Load() const {
    PickedKeys keys = core::DataSaver::Get<PickedKeys>(SaveDataKey()).value_or(PickedKeys());
    // A saved list of another length is brought to kCount entries, and the added ones are false.
    keys.values.resize(PickedKeys::kCount);
    return keys;
}

}  // namespace keyhole::flow
