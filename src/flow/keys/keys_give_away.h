#pragma once

#include "engine/engine.h"

namespace keyhole::characters {
class Player;
class Unit;
enum class CharacterPointName;
}  // namespace keyhole::characters

namespace keyhole::core {
struct GameplayEvents;
}

namespace keyhole::mechanics {
class RepairItem;
}

namespace keyhole::flow {

class ChaptersLevelsDataHolder;
class GameResultTracker;

struct KeysGiveAwaySettings {
    void Fields(engine::FieldVisitor& field);

    float timeToGetKey = 0;     ///< Seconds of seeking after which a victim may get the key,
    int minTasksCompleted = 0;  ///< once the catches reach one less than this.
    Template<> key;
    float initialShowKeyScale = 0;
    float targetShowKeyScale = 1;
    float showKeyDuration = 0;
};

/// Brings the level's key, and the additional goal's, into the player's hands: from the last task when hiding, and from
/// the victim who carries it when seeking.
class KeysGiveAway : public engine::Referable {
public:
    void Inject(engine::Injector& inject) { inject(_settings, _gameplayEvents, _player, _tracker, _progress); }
    /// Must run before the result tracker's: a task is judged by the count before it.
    void Initialize();
    void Dispose();

    void Reset();
    void StartTimer() { _startGameTime = Time::Now(); }
    /// Every frame of play.
    void TryAddKeyToVictim();
    /// A developer's shortcut.
    void GetKey();
    /// No key has dropped yet, and one task or catch is left.
    bool CanGetKey() const;
    bool CanGetKeyHunter() const;
    /// A task is judged before it is counted, a catch after.
    bool CanGetAdditionalKeyVictim() const;
    bool CanGetAdditionalKeyHunter() const;

    bool IsKeyPicked = false;

private:
    void AddKeyToVictim();
    void TaskCompleted(mechanics::RepairItem* repairItem);
    void HandleVictimDeath(characters::Unit& victim, int aliveCount);
    void DropKey(Vec3 from, characters::CharacterPointName hand);
    void MoveToPlayer(engine::Transform& key, characters::CharacterPointName hand);

    const KeysGiveAwaySettings* _settings = nullptr;
    core::GameplayEvents* _gameplayEvents = nullptr;
    characters::Player* _player = nullptr;
    GameResultTracker* _tracker = nullptr;
    ChaptersLevelsDataHolder* _progress = nullptr;
    float _startGameTime = 0;
    bool _hasKeyOnLevel = false;
    bool _isKeyAdded = false;
};

}  // namespace keyhole::flow
