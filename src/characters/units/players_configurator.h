#pragma once

#include "characters/units/character_settings.h"

namespace keyhole::flow {
class LevelsManager;
class PlayerNamesHolder;
class PlayersHolder;
}  // namespace keyhole::flow

namespace keyhole::meta {
enum class ItemCategory;
class ShopDataStorage;
struct ShopItemData;
}  // namespace keyhole::meta

namespace keyhole::characters {

class Enemy;
class Hands;
class Player;
class UnitsFactory;
struct GameConfigSO;

/// Dresses and tunes the player and every bot for a round.
class PlayersConfigurator : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Inject(engine::Injector& inject) override;

    /// Call once the holder has placed the units.
    void Load(flow::PlayersHolder& playersHolder);
    /// The mode is the player's role.
    void Configure(UnitRole gameplayMode);

    static meta::ItemCategory ConvertRoleToCategory(UnitRole role);
    const meta::ShopItemData* GetShopItemData(UnitRole role, int id) const;
    /// Those of the role's selected skin.
    Hands* CreateHands(UnitRole role) const;
    engine::Object* CreateSkin(UnitRole role, int id) const;

    Asset<PlayerModeConfigurationSettings> victimPlayer;
    Asset<PlayerModeConfigurationSettings> victimEnemy;
    Asset<PlayerModeConfigurationSettings> hunterEnemy;

private:
    int SelectedId(UnitRole role) const;
    void ConfigurePlayer(UnitRole mode);
    void ConfigureEnemies(UnitRole mode);
    void Dress(Enemy& victim, int skinId) const;

    Player* _player = nullptr;
    flow::PlayerNamesHolder* _names = nullptr;
    UnitsFactory* _unitsFactory = nullptr;
    meta::ShopDataStorage* _shopDataStorage = nullptr;
    GameConfigSO* config = nullptr;
    flow::LevelsManager* _levelsManager = nullptr;
    Ref<flow::PlayersHolder> _playersHolder;
};

}  // namespace keyhole::characters
