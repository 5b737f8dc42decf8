/*
 * Checks the danger that the hunter poses to a hiding player: how strong the vignette gets at a
 * given distance, and that the hunter follows the settings of its level. Both tests start a real
 * round and read the live objects of the running game.
 */
#include "characters/bots/enemy.h"
#include "characters/effects/hunter_detector.h"
#include "characters/effects/post_processing_controller.h"
#include "characters/player/player.h"
#include "flow/round/players_holder.h"
#include "play/playing.h"

namespace keyhole::test {
namespace {

using Danger = Playing;

TEST_F(Danger, TheVignetteRisesWithTheSquareOfTheHuntersNearness) {
    StartInLobby();
    StartRound("Hide");
    engine::World& world = Game().GetWorld();
    const auto& post = *world.Services().Find<characters::PostProcessingController>();
    const auto& player = *world.Services().Find<characters::Player>();
    const core::FloatRange range =
        world.GetScenes().FindFirst<characters::HunterDetector>()->activationDistanceToPlayer;
    // The strength is even in the squared distance, so its half lies beyond the middle: for a
    // range of 1 to 7 it is at sqrt((1 + 49) / 2) = 5, not at 4.
    const float halfway = std::sqrt((range.min * range.min + range.max * range.max) / 2);
    const core::FloatRange& strength = post.hunterNearSettings.intensity;

    for (const auto& [distance, intensity] :
         {std::pair{range.min - 0.1f, strength.max}, {halfway, strength.Get(0.5f)}, {range.max + 0.2f, 0.0f}}) {
        // Straight up, the offset is exactly the wanted distance, whichever way the player faces.
        flow::PlayersHolder::Instance->Hunter->SetPosition(player.Position() + engine::kUp * distance);
        Game().Step();
        EXPECT_NEAR(post.gameplayProfile->vignette->intensity, intensity, 0.02f) << distance;
    }
}

// The first chapter's levels name a hunter that sees less far and reacts later than the one its template brings.
TEST_F(Danger, TheHunterPlaysByTheSettingsThatItsLevelNames) {
    StartInLobby();
    StartRound("Hide");
    const auto& hunter = static_cast<const characters::Enemy&>(*flow::PlayersHolder::Instance->Hunter);
    // Read from the template, these values are the ones a hunter has before its level names
    // others.
    const characters::EnemyStateSettings& usual = engine::Template<characters::Enemy>("bots/hunter")->Settings();
    EXPECT_LT(hunter.Settings().findTargetsToPursuitRadius, usual.findTargetsToPursuitRadius);
    EXPECT_GT(hunter.Settings().findTargetsToPursuitDelay, usual.findTargetsToPursuitDelay);
}

}  // namespace
}  // namespace keyhole::test
