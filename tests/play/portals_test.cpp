/*
 * Sends the player through a pair of portals and checks when a flight starts, how it ends and what
 * it does to the clock, power-ups and camera. The fixture puts the exit at the world origin and
 * keeps the entrance out of reach, until Offer sets it before the player at a chosen distance and
 * angle. Flying is read from whether the portal camera's object is active. StartWithPortals must
 * run first, since it fills both portal references.
 */
#include "characters/player/player.h"
#include "characters/player/player_attack.h"
#include "characters/player/tongue.h"
#include "engine/render/cameras/virtual_camera.h"
#include "flow/round/players_holder.h"
#include "mechanics/portals/portal.h"
#include "mechanics/portals/portal_camera.h"
#include "mechanics/unwired/portal_trial.h"
#include "play/playing.h"

namespace keyhole::test {
namespace {

using engine::Euler, engine::GetWorld, engine::kForward;
using mechanics::Portal;

class Portals : public Playing {
protected:
    /// A pair whose far end lets out at the world origin, facing +x.
    void StartWithPortals() {
        StartInLobby();
        StartRound("Seek");
        const auto portals = Template<>("portals#pair")
                                 .Instantiate(&flow::PlayersHolder::Instance->GetTransform())
                                 ->GetComponentsInChildren<Portal>();
        // The order of the children decides the roles: the first portal is the entrance.
        entrance = portals[0];
        exit = portals[1];
        // Far below the floor, so that nothing flies before Offer is called.
        entrance->GetTransform().SetPosition({0, -50, 0});
        exit->GetTransform().SetRotation(Euler(0, 90, 0));
        // The turn comes first because it moves the exit point about. Taking that point's offset
        // away then brings it to the origin, where the arriving player is expected.
        exit->GetTransform().SetPosition(exit->GetTransform().Position() - engine::Flat(exit->ExitPoint().Position()));
    }

    /// Puts the entrance that far from the player, and that many degrees off its heading.
    void Offer(float distance, float degrees) {
        const engine::Transform& player = Player().GetTransform();
        const Vec3 way = Euler(0, degrees, 0) * player.Forward();
        engine::Transform& portal = entrance->GetTransform();
        // Set at zero with its final rotation, the portal has its enter point exactly at that
        // point's offset. The next line uses this to put the enter point, and not the portal's own
        // origin, at the wanted distance. The portal faces back along the way, towards the player.
        portal.SetPositionAndRotation(Vec3(0), engine::LookRotation(-way));
        portal.SetPosition(player.Position() + way * distance - engine::Flat(entrance->EnterPoint().Position()));
        Game().Wait(0.1f);
    }

    static characters::Player& Player() { return *GetWorld().Services().Find<characters::Player>(); }
    static bool IsFlying() { return GetWorld().Services().Find<mechanics::PortalCamera>()->GetObject().IsActive(); }

    // A finished flight must undo all that it changed: the player is back and turned like the
    // exit, the player's camera is live, both portals work and the exit's tube is hidden.
    void ExpectPlayerAtTheExit() {
        EXPECT_FALSE(IsFlying());
        EXPECT_TRUE(Player().GetObject().IsActive());
        EXPECT_LT(glm::length(Player().Position()), 0.1f);
        EXPECT_NEAR(Look().player.yaw, 90, 0.5f);
        EXPECT_EQ(GetWorld().Use<engine::CameraDirector>().Live()->GetName(), "PlayerCamera");
        EXPECT_TRUE(entrance->IsActive() && exit->IsActive());
        EXPECT_FALSE(exit->exitData.tube->IsActive());
    }

    Ref<Portal> entrance;
    Ref<Portal> exit;
};

TEST_F(Portals, APlayerWhoIsNearAndFacesOneFliesToTheOtherAndWalksOn) {
    StartWithPortals();
    // These three offers close in on the limits. At 1.4 units the portal is too far, at 1 unit and
    // 31 degrees it is too far aside, and at 1 unit and 29 degrees it takes the player.
    Offer(1.4f, 0);
    EXPECT_FALSE(IsFlying());
    Offer(1, 31);
    EXPECT_FALSE(IsFlying());

    Offer(1, 29);
    // With the wait inside Offer this is about 1.3 seconds after the entrance was set, still in
    // flight; 0.3 seconds later the flight must be over.
    Game().Wait(1.2f);
    EXPECT_TRUE(IsFlying());
    EXPECT_FALSE(Player().GetObject().IsActive() || entrance->IsActive() || exit->IsActive());
    Game().Wait(0.3f);
    ExpectPlayerAtTheExit();

    Game().Key(engine::Key::W, true);
    Game().Wait(0.2f);
    // The exit faces +x, so walking forward has to raise x.
    EXPECT_GT(Player().Position().x, 0.3f);
}

TEST_F(Portals, TimeRunningOutEndsTheFlightAndAContinueFindsThePlayerAtTheExit) {
    StartWithPortals();
    // Leaves so little of the round that its time runs out during the flight begun next.
    Game().Wait(59.3f);
    Offer(1, 0);
    ASSERT_TRUE(IsFlying());

    Game().Until("TimeIsUpGameOver", 3);
    Game().Wait(2);
    EXPECT_FALSE(IsFlying());
    // The flight is over, but the player stays hidden until the continue brings it back at the
    // exit.
    EXPECT_FALSE(Player().GetObject().IsActive());

    Game().Tap("Reward");
    Game().Until("ContinueGameplay", 15);
    Game().Step();
    ExpectPlayerAtTheExit();
    Offer(1, 0);
    EXPECT_TRUE(IsFlying());
}

TEST_F(Portals, APowerUpPressedInFlightIsNotSpent) {
    StartWithPortals();
    Offer(1, 0);
    Game().Tap("PowerUp2");
    ASSERT_TRUE(IsFlying());
    // Nothing was ever written under this key, so no power-up has been used up.
    EXPECT_EQ(Saved("PowerUpsSaveKey"), "");
}

TEST_F(Portals, TheTongueIsStillOutAfterAFlight) {
    StartWithPortals();
    Game().Tap("PowerUp1");
    Game().Wait(0.2f);
    Offer(1, 0);
    // Longer than the whole flight, so the tongue is checked on a player who has landed.
    Game().Wait(2.2f);
    EXPECT_TRUE(Player().Attack->Tongue().IsActive);
}

TEST_F(Portals, TheTrialFliesInWithAKeyAndOutAtTheOtherEnd) {
    StartWithPortals();
    engine::Object& hands = engine::Object::Create("TrialHands", &entrance->GetTransform());
    auto& trial = entrance->GetObject().AddComponent<mechanics::PortalsTransitionTest>(
        [&](mechanics::PortalsTransitionTest& added) {
            added.hands = &hands;
            added._currentPortal = entrance;
            added._portalCamera = &Service<mechanics::PortalCamera>();
            added._playerCamera = Player().GetComponentInChildren<engine::VirtualCamera>();
        });
    // The first test shows that nobody is taken in from this distance, so it is the key that
    // starts the flight.
    Offer(1.4f, 0);

    Game().Key(engine::Key::Up, true);
    Game().Wait(0.3f);
    EXPECT_TRUE(IsFlying() && exit->exitData.tube->IsActive());

    trial.FinishTransition();
    Game().Wait(0.2f);
    EXPECT_FALSE(IsFlying() || exit->exitData.tube->IsActive());
    // The hands must come out where the exit lets out, at the origin.
    EXPECT_LT(glm::length(hands.GetTransform().Position()), 0.01f);
}

}  // namespace
}  // namespace keyhole::test
