#pragma once

#include "engine/engine.h"

namespace keyhole::characters {
class Enemy;
class Player;
class Unit;
struct EnemyStateSettings;
struct HunterData;
}  // namespace keyhole::characters

namespace keyhole::ui {
class CounterView;
}

namespace keyhole::flow {

class SpawnPoints;
class StartPoint;

/// Places a level's units and keeps track of the living.
class PlayersHolder : public engine::Component {
public:
    static inline Ref<PlayersHolder> Instance;

    void Fields(engine::FieldVisitor& field) override;

    /// Places the player by its role, and makes one bot for each victim point; when the player hides, the last is the
    /// hunter. A point index below 0 picks the player's point at random.
    void Load(ui::CounterView& counterView, characters::Player& player, const SpawnPoints& spawnPoints,
              const characters::HunterData& hunterData, int playerSpecificPointIndex);
    /// Makes sure that the hunter's death is handled, once.
    void UpdateHunter();
    void HandleEnemyDeath(characters::Unit& unit);

    /// Living bots over all bots, as "4/5".
    std::string CounterValue() const;
    characters::Unit* FindClosestVictim(Vec3 position, const characters::Unit* target) const;
    void HideVictims();

    Event<characters::Unit&, int> Updated;  ///< A bot has died; with the number of living units.
    Template<characters::Enemy> enemyTemplate;
    /// How the level's hunter bot behaves, in place of what its template says; a level may leave it out.
    Asset<characters::EnemyStateSettings> hunterSettings;
    bool canSelectPlayer = true;
    std::vector<Ref<characters::Unit>> alivePlayers;  ///< The living bots, then the player, who always stays.
    std::vector<Ref<characters::Enemy>> Enemies;
    Ref<characters::Unit> Hunter;
    Ref<characters::Player> Player;

private:
    void OnCreated() override { Instance = this; }
    void OnDisabled() override;
    void CreateVictim(const StartPoint& point);

    Ref<ui::CounterView> _counterView;
};

}  // namespace keyhole::flow
