/*
 * Starts real rounds on both sides and checks the roles, skins, outlines and opponents of the
 * bots. When the player hides, the last bot in the list must be the hunter and the others victims
 * in skins of their own; when the player seeks, the bots must all be victims.
 */
#include <set>

#include "characters/bots/enemy.h"
#include "characters/player/player.h"
#include "engine/render/highlights.h"
#include "flow/round/players_holder.h"
#include "play/playing.h"

namespace keyhole::test {
namespace {

using characters::Enemy;
using characters::Player;
using characters::UnitRole;

using CharactersTest = Playing;

TEST_F(CharactersTest, HidingNobodySharesASkinAndOnlyTheLastBotHunts) {
    // Draws are random, so a slip would show only in some rounds.
    for (options.seed = 1; options.seed <= 8; ++options.seed) {
        StartInLobby();
        StartRound("Hide");
        const flow::PlayersHolder& holder = *flow::PlayersHolder::Instance;
        // The set begins with the player's skin, so a victim that wears the same one fails too.
        std::set skins{engine::GetWorld().Services().Find<Player>()->skinName};
        for (const Enemy* bot : holder.Enemies) {
            const bool isVictim = bot != holder.Enemies.back();
            EXPECT_EQ(bot->role == UnitRole::Victim, isVictim);
            EXPECT_EQ(bot->GetComponent<engine::Outline>() != nullptr, isVictim);
            // The hunter passes without its skin being inserted, so it may share one.
            EXPECT_TRUE(!isVictim || skins.insert(bot->skinName).second);
        }
    }
}

TEST_F(CharactersTest, SeekingEveryBotIsAVictimOfThePlayer) {
    StartInLobby();
    StartRound("Seek");
    const Player* player = engine::GetWorld().Services().Find<Player>();
    for (const Enemy* bot : flow::PlayersHolder::Instance->Enemies) {
        EXPECT_EQ(bot->role, UnitRole::Victim);
        EXPECT_EQ(bot->Opponent.Get(), player);
    }
}

}  // namespace
}  // namespace keyhole::test
