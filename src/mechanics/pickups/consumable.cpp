/*
 * Turns a player's touch into a pickup: it shows an optional effect, credits the wallet, and
 * destroys the object. Coins also get a sound and a vibration.
 */
#include "mechanics/pickups/consumable.h"

#include "characters/player/player.h"
#include "core/audio/audio_controller.h"
#include "core/haptics/vibrations_controller.h"
#include "core/pool/pool_effect.h"
#include "core/pool/pool_manager.h"
#include "engine/physics/collider.h"
#include "flow/wallet/player_data_storage.h"

namespace keyhole::mechanics {

namespace {

constexpr float kEffectAhead = 0.5f;

}  // namespace

void Consumable::Fields(engine::FieldVisitor& field) {
    field("count", count);
    field("effect", effect);
}

void Consumable::Inject(engine::Injector& inject) {
    inject(_playerDataStorage, _vibrations);
}

void Consumable::CallPicked() {
    _playerDataStorage->PickUp({.Type = Type(), .Count = count, .Index = Index, .Animate = true});
    // Keys and other types are credited above but stay without sound and vibration here.
    if (Type() != ConsumableType::Coins) return;
    core::AudioController::Instance->PlayOneShot(core::AudioType::Coin);
    _vibrations->Vibrate(core::HapticType::MediumImpact);
}

void Consumable::OnTriggerEntered(engine::Collider& other) {
    const auto* player = other.GetComponentInParent<characters::Player>();
    // The order matters: a collider that isn't the player's leaves the flag alone, and a second
    // entry by the player finds it set, so nothing is credited twice.
    if (!player || std::exchange(_isPicked, true)) return;
    if (effect) {
        // Moved along the player's facing: for a pickup at x = 4 and a player facing +x, the
        // effect appears at 4.5.
        const Vec3 place = GetTransform().Position() + player->GetTransform().Forward() * kEffectAhead;
        core::PoolManager::Instance->PopOrCreate(effect, place, GetTransform().Rotation());
    }
    CallPicked();
    GetObject().Destroy();
}

}  // namespace keyhole::mechanics
