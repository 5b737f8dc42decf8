/*
 * Sets up a round's characters from the player's role, the selected skins and the balance
 * settings. Load has to supply the holder before Configure, which sets up the player first and
 * then the bots that the holder lists. When the player hunts, all bots get the victim settings;
 * when the player hides, the last one gets the hunter's. Looks come from the shop's data by
 * category and id, and the units factory makes the objects.
 */
#include "characters/units/players_configurator.h"

#include "characters/bots/enemy.h"
#include "characters/bots/nav_mesh_movement.h"
#include "characters/player/hands.h"
#include "characters/player/player.h"
#include "characters/units/game_config.h"
#include "characters/units/units_factory.h"
#include "core/selection/random_indexes_list.h"
#include "engine/animation/animator_graph.h"
#include "engine/render/highlights.h"
#include "flow/levels/levels_manager.h"
#include "flow/round/player_names_holder.h"
#include "flow/round/players_holder.h"
#include "meta/skins/shop_data_storage.h"

namespace keyhole::characters {

namespace {

constexpr Color kOutlineColor = Color::FromBytes(255, 114, 111);
constexpr float kOutlineWidth = 4;

/// The X-ray power-up switches it on.
void AddOutline(Enemy& victim) {
    victim.GetObject().AddComponent<engine::Outline>([](engine::Outline& outline) {
        outline.color = kOutlineColor;
        outline.width = kOutlineWidth;
        outline.mode = engine::OutlineMode::OutlineAndSilhouette;
        outline.SetEnabled(false);
    });
}

}  // namespace

void PlayersConfigurator::Fields(engine::FieldVisitor& field) {
    field.Required("victimPlayer", victimPlayer);
    field.Required("victimEnemy", victimEnemy);
    field.Required("hunterEnemy", hunterEnemy);
}

void PlayersConfigurator::Inject(engine::Injector& inject) {
    inject(_player, _names, _unitsFactory, _shopDataStorage, config, _levelsManager);
}

void PlayersConfigurator::Load(flow::PlayersHolder& playersHolder) {
    _playersHolder = &playersHolder;
}

void PlayersConfigurator::Configure(UnitRole gameplayMode) {
    ConfigurePlayer(gameplayMode);
    ConfigureEnemies(gameplayMode);
}

meta::ItemCategory PlayersConfigurator::ConvertRoleToCategory(UnitRole role) {
    return role == UnitRole::Hunter ? meta::ItemCategory::Hunter : meta::ItemCategory::Victim;
}

const meta::ShopItemData* PlayersConfigurator::GetShopItemData(UnitRole role, int id) const {
    return _shopDataStorage->GetShopItemData(ConvertRoleToCategory(role), id);
}

Hands* PlayersConfigurator::CreateHands(UnitRole role) const {
    return _unitsFactory->CreateHands(ConvertRoleToCategory(role), SelectedId(role));
}

engine::Object* PlayersConfigurator::CreateSkin(UnitRole role, int id) const {
    return _unitsFactory->CreateSkin(ConvertRoleToCategory(role), id);
}

// The selection is kept as a name, while the lookups here go by id, so it is translated on each
// call.
int PlayersConfigurator::SelectedId(UnitRole role) const {
    return _shopDataStorage->GetIdByName(_shopDataStorage->GetSelectedName(ConvertRoleToCategory(role)));
}

void PlayersConfigurator::ConfigurePlayer(UnitRole mode) {
    Hands& hands = *CreateHands(mode);
    if (mode == UnitRole::Hunter) {
        // The hunter is also told the number of bots, which in this mode are all set up as
        // victims.
        _player->SetupHunter(config->playerHunterSettings, hands, static_cast<int>(_playersHolder->Enemies.size()));
    } else {
        const meta::ShopItemData& item = *GetShopItemData(mode, SelectedId(mode));
        _player->Setup(*victimPlayer, hands, item.gameplaySkinData.skinName, item.shopIcon);
    }
}

void PlayersConfigurator::ConfigureEnemies(UnitRole mode) {
    flow::PlayersHolder& holder = *_playersHolder;
    const bool hiding = mode == UnitRole::Victim;
    core::RandomIndexesList skins(_shopDataStorage->Count(meta::ItemCategory::Victim));
    if (hiding) {
        // Keeps the bots from drawing the player's own skin; only the fallback to skin 0 below can
        // still repeat it. A hunting player wears no victim skin, so then nothing is taken out.
        skins.RemoveValue(SelectedId(UnitRole::Victim));
        // The holder's hunter has to be settled before the loop, because each bot's Setup receives
        // it.
        holder.UpdateHunter();
    } else {
        holder.Hunter = _player;
    }

    const int count = static_cast<int>(holder.Enemies.size());
    // One name is needed for each bot: with fewer, names.at below throws.
    const std::vector<std::string> names = _names->GetNames(count);
    for (int i = 0; i < count; ++i) {
        Enemy& bot = *holder.Enemies[i];
        // With five bots and a hiding player, bots 0 to 3 get victimEnemy and bot 4 gets
        // hunterEnemy; with a hunting player all five get victimEnemy. The clothes go by the bot's
        // own role instead, as it stands before Setup.
        const bool isHunterSlot = hiding && i == count - 1;
        // A catalogue that runs out dresses the rest in its first skin.
        if (bot.role == UnitRole::Victim) Dress(bot, std::max(skins.Value(), 0));
        bot.Setup(holder.Hunter, isHunterSlot ? *hunterEnemy : *victimEnemy, *config, names.at(i));
        // Gives each agent a priority of its own, from 1 up to the number of bots.
        bot.Movement->Agent->avoidancePriority = i + 1;
        if (isHunterSlot)
            bot.Movement->SetDecreaseSpeedMultiplier(_levelsManager->CurrentSet().hunterEnemyDecreaseSpeed);
    }
}

// The id has to exist in the victim catalogue, as the item found is used without a check. Each
// call makes a new skin object and adds an outline, so call it once for a bot.
void PlayersConfigurator::Dress(Enemy& victim, int skinId) const {
    const meta::ShopItemData& item = *GetShopItemData(UnitRole::Victim, skinId);
    const meta::GameplaySkinData& skin = item.gameplaySkinData;
    victim.UpdateAppearance(*CreateSkin(UnitRole::Victim, skinId), skin.skinName, skin.footprintColor, item.shopIcon);
    AddOutline(victim);
}

}  // namespace keyhole::characters
