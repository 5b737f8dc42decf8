/*
 * Decides when a key is due, drops it and brings it to the player's hand. A finished repair and a
 * unit's death are the two events that lead here, and TryAddKeyToVictim adds a check by time.
 * DropKey spawns the key and lets it grow, then MoveToPlayer attaches it and marks it picked.
 * Reset clears the flags of the round before, and StartTimer sets the moment from which the
 * seeker's wait is measured.
 */
#include "flow/keys/keys_give_away.h"

#include "characters/body/character_points.h"
#include "characters/bots/enemy.h"
#include "characters/player/hands.h"
#include "characters/player/player.h"
#include "characters/player/player_appearance.h"
#include "core/audio/audio_controller.h"
#include "core/events/gameplay_events.h"
#include "core/extensions/transform_extension.h"
#include "flow/progress/chapters_levels_data_holder.h"
#include "flow/round/game_result_tracker.h"
#include "flow/round/players_holder.h"
#include "mechanics/repair/repair_item.h"
#include "ui/arrows/closest_enemy_indicator.h"

namespace keyhole::flow {

using characters::CharacterPointName, characters::UnitRole;

void KeysGiveAwaySettings::Fields(engine::FieldVisitor& field) {
    field("timeToGetKey", timeToGetKey);
    field("minTasksCompleted", minTasksCompleted);
    field("key", key);
    field("initialShowKeyScale", initialShowKeyScale);
    field("targetShowKeyScale", targetShowKeyScale);
    field("showKeyDuration", showKeyDuration);
}

void KeysGiveAway::Initialize() {
    _gameplayEvents->RepairFinished.Add(this, &KeysGiveAway::TaskCompleted);
}

void KeysGiveAway::Dispose() {
    _gameplayEvents->RepairFinished.Remove(this);
}

void KeysGiveAway::Reset() {
    IsKeyPicked = _hasKeyOnLevel = _isKeyAdded = false;
    // The holder is looked up at this point, so Instance must already be the one for the coming
    // round.
    PlayersHolder::Instance->Updated.Add(this, &KeysGiveAway::HandleVictimDeath);
}

void KeysGiveAway::TryAddKeyToVictim() {
    // Runs each frame and again after a catch, so _isKeyAdded keeps a second victim from being
    // given a key.
    if (_player->role == UnitRole::Hunter && !_isKeyAdded && CanGetKeyHunter()) AddKeyToVictim();
}

void KeysGiveAway::AddKeyToVictim() {
    _isKeyAdded = true;
    for (const auto& unit : PlayersHolder::Instance->alivePlayers) {
        auto* victim = dynamic_cast<characters::Enemy*>(unit.Get());
        // A unit that is not an Enemy gives null from the cast and is passed over, as is a bot in
        // another role.
        if (!victim || victim->role != UnitRole::Victim) continue;
        victim->AddKey();
        _player->indicator->SetVictimWithKey(&victim->GetTransform());
        break;
    }
    _gameplayEvents->KeyDropped.Raise();
}

void KeysGiveAway::GetKey() {
    DropKey(_player->Position() + _player->GetTransform().Forward() * 2.0f, CharacterPointName::RightHand);
    _gameplayEvents->KeyDropped.Raise();
}

bool KeysGiveAway::CanGetKey() const {
    // With a TotalTasksCount of 5 this holds at 4 completed. TaskCompleted asks before the count
    // goes up, so there it means that the fifth task has just been finished.
    return !_hasKeyOnLevel && _tracker->TasksCompletedCount == _tracker->TotalTasksCount - 1;
}

bool KeysGiveAway::CanGetKeyHunter() const {
    const int catches = _tracker->TasksCompletedCount;
    // With minTasksCompleted at 3, two catches are enough, once more than timeToGetKey seconds
    // have gone by since StartTimer.
    const bool isDue =
        Time::Now() - _startGameTime > _settings->timeToGetKey && catches >= _settings->minTasksCompleted - 1;
    // The second test ignores the clock: with one catch left, the key is due at once.
    return (isDue && !_hasKeyOnLevel) || CanGetKey();
}

bool KeysGiveAway::CanGetAdditionalKeyVictim() const {
    return _progress->IsCurrentChapterHasAdditionalGoal() &&
           _tracker->TasksCompletedCount + 1 >= GameResultTracker::kSlots;
}

bool KeysGiveAway::CanGetAdditionalKeyHunter() const {
    return _progress->IsCurrentChapterHasAdditionalGoal() && _tracker->TasksCompletedCount >= GameResultTracker::kSlots;
}

void KeysGiveAway::TaskCompleted(mechanics::RepairItem* repairItem) {
    // The level's key has to be judged first. DropKey sets _hasKeyOnLevel, so dropping the
    // additional key before this would make CanGetKey false.
    if (CanGetKey()) {
        DropKey(repairItem->Position(), CharacterPointName::RightHand);
        _gameplayEvents->KeyDropped.Raise();
    }
    if (CanGetAdditionalKeyVictim()) DropKey(repairItem->Position(), CharacterPointName::LeftHand);
}

void KeysGiveAway::HandleVictimDeath(characters::Unit& victim, int /*aliveCount*/) {
    if (_player->role != UnitRole::Hunter) return;
    const Vec3 place = engine::Flat(victim.Position()) + engine::kUp;
    if (const auto* bot = dynamic_cast<characters::Enemy*>(&victim); bot && bot->HasKey) {
        _player->indicator->HideVictimArrow();
        DropKey(place, CharacterPointName::RightHand);
    } else {
        TryAddKeyToVictim();
    }
    if (CanGetAdditionalKeyHunter()) DropKey(place, CharacterPointName::LeftHand);
}

void KeysGiveAway::DropKey(Vec3 from, CharacterPointName hand) {
    // Set at the drop, not at the pick-up, so that CanGetKey is already false while the key is
    // still growing.
    _hasKeyOnLevel = true;
    // Part of the level until it is in hand, so that it can't be left over for the next round.
    engine::Transform& key =
        _settings->key.Instantiate(from, {}, &PlayersHolder::Instance->GetTransform())->GetTransform();
    key.SetLocalScale(Vec3(_settings->initialShowKeyScale));
    // The key stays where it dropped until it has reached its full scale, and IsKeyPicked is false
    // until then. The callback holds this object and the key by reference, so both must still
    // exist when it runs.
    tween::Scale(key, _settings->targetShowKeyScale, _settings->showKeyDuration).OnComplete([this, &key, hand] {
        MoveToPlayer(key, hand);
    });
}

void KeysGiveAway::MoveToPlayer(engine::Transform& key, CharacterPointName hand) {
    // Without hands there is nothing to attach to: the key stays in the level and does not count
    // as picked.
    if (!_player->Appearance->Hands) return;
    const Ref points = _player->Appearance->Hands->GetComponent<characters::CharacterPoints>();
    points->Initialize();
    _player->PickKey();
    // VictoryKeysAccrue reads this flag to decide whether the role's key is credited.
    IsKeyPicked = true;
    key.SetParent((*points)[hand]);
    // Comes after SetParent, because local values are measured from the parent.
    core::TransformExtension::ResetLocalWithScale(key);
    core::AudioController::Instance->PlayOneShot(core::AudioType::Key);
    if (_player->role == UnitRole::Victim) _gameplayEvents->LevelPassed.Raise();
}

}  // namespace keyhole::flow
