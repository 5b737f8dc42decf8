/*
 * Checks the hunter's swing and tongue against dummies placed around a player who stands at the
 * origin facing +z. Seek makes the player a hunter, the test world is run for a while, and the hit
 * counts of the dummies tell who was caught. The swing tests never ask for an attack, so a swing
 * has to start by itself.
 */
#include "characters/player/player_fixture.h"
#include "characters/player/tongue.h"

namespace keyhole::characters {
namespace {

using PlayerAttackTest = PlayerFixture;

TEST_F(PlayerAttackTest, OneSwingCatchesAllWhoAreAheadAndEachCatchSpeedsTheHunterUp) {
    Seek();
    int hits = 0;
    PlayerAttack::Hit.Add(&owner, [&hits](engine::Transform&, Vec3) { ++hits; });
    const Dummy& left = PlaceDummy(-0.6f, 1.2f);
    const Dummy& right = PlaceDummy(0.6f, 1.2f);
    const Dummy& behind = PlaceDummy(0, -1.2f);
    game.Run(2);

    EXPECT_EQ((std::array{left.hits, right.hits, behind.hits}), (std::array{1, 1, 0}));
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(pulses, 2);
    EXPECT_FLOAT_EQ(player->Movement->moveSpeed, config->playerHunterSettings.speedRange.Get(0.5f));
    Seek();
    EXPECT_FLOAT_EQ(player->Movement->moveSpeed, config->playerHunterSettings.speedRange.min);
}

TEST_F(PlayerAttackTest, TurningInvisibleEscapesASwing) {
    Seek();
    Dummy& dummy = PlaceDummy(0, 1.2f);
    // Three steps leave the swing begun but not yet landed, so the zero below shows that
    // invisibility counts at the moment of the hit.
    game.Step(3);
    dummy.SetInvisible(true);
    game.Run(1);
    EXPECT_EQ(dummy.hits, 0);
    dummy.SetInvisible(false);
    game.Run(1);
    EXPECT_EQ(dummy.hits, 1);
}

TEST_F(PlayerAttackTest, AVictimLeftBehindWhileThePlayerWasHiddenIsOutOfReach) {
    Seek();
    const Dummy& dummy = PlaceDummy(0, -1.2f);
    game.Run(0.2f);
    player->SetActive(false);
    // From z -20 the dummy at z -1.2 is ahead but 18.8 away, so a hit could come only from a
    // target remembered from before.
    player->SetPosition({0, 0, -20});
    player->SetActive(true);
    game.Run(1);
    EXPECT_EQ(dummy.hits, 0);
}

TEST_F(PlayerAttackTest, TheTongueTakesWhomItSeesMostNearlyAhead) {
    Seek();
    // The wall reaches 0.3 to either side of x 0, which covers the dummy at (0, 4). The line to
    // the one at (2, 4) crosses z 2 at x 1 and stays clear. That dummy is about 27 degrees off the
    // facing and the one at (-3, 1) about 72, so angle wins although the latter is nearer.
    game.Load("[{position: [0, 1, 2], BoxCollider: {size: [0.6, 3, 0.2]}}]");
    const Dummy& walledOff = PlaceDummy(0, 4);
    const Dummy& aside = PlaceDummy(-3, 1);
    const Dummy& ahead = PlaceDummy(2, 4);
    const Dummy& behind = PlaceDummy(1, -3);
    player->Attack->ToggleToRange();
    game.Run(1.2f);
    EXPECT_EQ((std::array{ahead.hits, aside.hits}), (std::array{1, 0}));
    game.Run(3);
    EXPECT_EQ((std::array{aside.hits, walledOff.hits, behind.hits}), (std::array{1, 0, 0}));
}

TEST_F(PlayerAttackTest, TheTongueComesBackAlsoWhileItIsRollingIn) {
    Seek();
    const Tongue& tongue = player->Attack->Tongue();
    player->Attack->ToggleToRange();
    game.Run(1);
    player->Attack->ToggleToMelee();
    game.Run(0.2f);
    player->Attack->ToggleToRange();
    game.Run(1);
    EXPECT_TRUE(tongue.IsActive && tongue.GetObject().IsActive());
    player->Attack->Clear();
    game.Run(0.6f);
    EXPECT_FALSE(tongue.GetObject().IsActiveSelf());
}

}  // namespace
}  // namespace keyhole::characters
