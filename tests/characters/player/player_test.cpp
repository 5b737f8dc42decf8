/*
 * Checks the player's movement, looking, death, hands, sounds and the separate presentation figure
 * in a running world. Most tests take the victim's role through Hide, then drive the player by
 * key, by raised input events or by direct calls, and read the result from its parts after some
 * steps. The presentation tests switch the player off and the figure on instead, and give the
 * figure a skin before they push it.
 */
#include "characters/body/ragdoll_controller.h"
#include "characters/player/player_fixture.h"
#include "characters/player/player_presentation.h"
#include "characters/player/scanner.h"
#include "core/input/input_handler.h"
#include "engine/physics/rigidbody.h"

namespace keyhole::characters {
namespace {

using PlayerTest = PlayerFixture;

TEST_F(PlayerTest, TheStickSetsTheSpeed) {
    Hide();
    // Full speed is 5.5, reached with the stick fully forward. Slowing down near a victim takes
    // the same stick to 4.5, which is a SpeedProgression of 4.5 / 5.5, about 0.82.
    const struct {
        Vec2 stick;
        float distance;
        bool nearVictim;
        float speed;
    } cases[] = {{{0, 1}, 1, false, 5.5f},
                 {{0, -1}, 0.8f, false, 4.5f},
                 {{1, 0}, 0.9f, false, 5},
                 {{0, 1}, 1, true, 4.5f},
                 {{0.707f, 0.707f}, 1, false, 4.32f}};
    for (const auto& [stick, distance, nearVictim, speed] : cases) {
        // The rows share one player, so the slowdown is set or cleared for each of them and cannot
        // leak into the next.
        nearVictim ? player->Movement->SlowDownToVictim() : player->Movement->DisableSlowDown();
        player->Movement->Move({.MovementDirection = stick, .JoystickDistance = distance});
        const Vec3 velocity = player->Movement->MovementDirection;
        EXPECT_NEAR(glm::length(velocity), speed, 0.01f);
        // The body faces +z here, so stick y maps to world z and stick x to world x.
        EXPECT_LT(engine::Angle(velocity, {stick.x, 0, stick.y}), 0.1f);
        EXPECT_NEAR(player->Movement->SpeedProgression, speed / 5.5f, 0.01f);
    }
}

TEST_F(PlayerTest, LookingTurnsTheBodyAndHoldsThePitch) {
    Hide();
    // A horizontal 450 turns the body by 90 degrees, 5 to the degree. The vertical -5000 is far
    // beyond the range and must stop at the pitch limit.
    core::InputHandler::OnRotate.Raise({450, -5000});
    EXPECT_NEAR(player->GetTransform().EulerAngles().y, 90, 0.1f);
    EXPECT_NEAR(game.Get<engine::Transform>("View").LocalEulerAngles().x, player->Movement->rotationConstraints.max,
                0.1f);
}

TEST_F(PlayerTest, WalksOnlyWhileReleasedAndResumesWithTheStickStillHeld) {
    Hide();
    player->StateMachine->Deactivate();
    game.Step();
    HoldForward(true);
    game.Run(0.5f);
    EXPECT_NEAR(player->Position().z, 0, 0.01f);

    // No new key event is fed here, so the walk has to start from the key that is already down.
    player->StateMachine->Idle();
    game.Run(1);
    EXPECT_NEAR(player->Position().z, 5.4f, 0.2f);
    HoldForward(false);
    game.Step(2);
    EXPECT_FALSE(player->Movement->IsRunning);
}

TEST_F(PlayerTest, DiesOnceWhateverElseHappensInThatFrame) {
    Hide();
    int deaths = 0;
    player->Died.Add(&owner, [&deaths](Unit&) { ++deaths; });
    player->TakeDamage(player->GetTransform(), 1);
    // Everything from here to the rotation tries to wake or move a dead player: a held key, a
    // second blow, a return to idle and a turn.
    HoldForward(true);
    game.Step();
    player->TakeDamage(player->GetTransform(), 1);
    player->StateMachine->Idle();
    game.Run(0.5f);
    // At 5 to the degree this would turn a living player by 60 degrees and bring the z of its
    // forward vector down to 0.5.
    core::InputHandler::OnRotate.Raise({300, 0});

    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(player->IsAlive());
    EXPECT_NEAR(player->Position().z, 0, 0.01f);
    EXPECT_NEAR(player->GetTransform().Forward().z, 1, 0.001f);
    // Taking a role again also revives the player.
    Hide();
    EXPECT_TRUE(player->IsAlive());
}

TEST_F(PlayerTest, TheScannerShowsOnlyAtATask) {
    Hide();
    Scanner& scanner = *player->Appearance->Hands->scanner;
    player->TasksPerformer->Activate();
    game.Run(0.5f);
    player->TasksPerformer->TurnOnScanning();
    EXPECT_TRUE(scanner.GetObject().IsActive());
    EXPECT_EQ(scanner.renderer->GetMaterial(), scanner.scanningMaterial);

    // Leaving the task without turning the scan off must both hide the scanner and put its idle
    // material back.
    player->TasksPerformer->Deactivate();
    game.Run(0.5f);
    EXPECT_FALSE(scanner.GetObject().IsActive());
    EXPECT_EQ(scanner.renderer->GetMaterial(), scanner.deactivatedMaterial);
}

TEST_F(PlayerTest, InvisibilityFadesTheHands) {
    Hide();
    const auto& wrist = game.Get<engine::Renderer>("WristL");
    player->SetInvisible(true);
    EXPECT_EQ(wrist.tint, engine::kWhite.WithAlpha(0.2f));
    player->SetInvisible(false);
    EXPECT_EQ(wrist.tint, engine::kWhite);
}

TEST_F(PlayerTest, BreathesWhileRunningAlsoAfterAHunt) {
    // Hunting first makes sure that Hide clears the hunter flag in the sounds and does not rely on
    // its initial value.
    Seek();
    Hide();
    HoldForward(true);
    game.Run(6);
    const engine::AudioSource& breath = *player->Sounds->breathingAudioSource;
    EXPECT_FALSE(player->Sounds->isHunter);
    EXPECT_GT(breath.volume, 0);
    HoldForward(false);
    game.Step();
    EXPECT_EQ(breath.volume, 0);
}

TEST_F(PlayerTest, ThePresentationFacesOpenSpaceAndTumblesOnce) {
    // Measured to the near faces, the boxes leave 1.5 in front, 2.5 behind, 6.5 to the left and
    // 3.5 to the right, so the figure must turn to -x.
    game.Load(
        R"([{position: [0, 0, 2], BoxCollider: {size: [1, 4, 1]}}, {position: [0, 0, -3], BoxCollider: {size: [1, 4, 1]}},
                  {position: [-7, 0, 0], BoxCollider: {size: [1, 4, 1]}}, {position: [4, 0, 0], BoxCollider: {size: [1, 4, 1]}}])");
    auto& presentation = game.Get<PlayerPresentation>("PlayerPresentation");
    player->SetActive(false);
    presentation.SetActive(true);
    const Ref<engine::Object> skin = presentation.skin =
        Template<>("characters/robot").Instantiate(&presentation.GetTransform());
    presentation.RotateToFreeDirection();
    EXPECT_NEAR(presentation.GetTransform().Forward().x, -1, 0.001f);

    presentation.Push(-engine::kRight);
    game.Run(4);
    RagdollController& ragdoll = *presentation.Ragdoll();
    const Vec3 lying = ragdoll.Chest()->Position();
    EXPECT_LT(lying.x, -1);
    EXPECT_LT(lying.y, 0.45f);
    // The body has already tumbled and come to rest, so this strong upward push must leave it
    // lying where it is.
    ragdoll.PushChest(engine::kUp * 20.0f);
    game.Run(0.2f);
    EXPECT_NEAR(ragdoll.Chest()->Position().y, lying.y, 0.1f);

    ragdoll.Deactivate();
    EXPECT_NEAR(ragdoll.Chest()->Position().x, 0, 0.01f);
    presentation.SetActive(false);
    game.Step();
    // The reference reads false once the skin is destroyed, which hiding the figure must bring
    // about by the next step.
    EXPECT_FALSE(skin);
}

TEST_F(PlayerTest, AFallenPresentationIsFramedWithTheOneWhoCaughtIt) {
    auto& presentation = game.Get<PlayerPresentation>("PlayerPresentation");
    const engine::Transform& hunter =
        game.Load("[{name: Hunter, position: [3, 0, 1]}]").Root().Children()[0]->GetTransform();
    player->SetActive(false);
    presentation.SetActive(true);
    presentation.skin = Template<>("characters/robot").Instantiate(&presentation.GetTransform());

    presentation.Push(-engine::kRight);
    // Framing is asked for while the fall has only begun, yet the camera points are checked
    // against the place where the body ends up.
    presentation.FrameWith(&hunter);
    game.Run(4);

    const Vec3 body = presentation.Ragdoll()->Chest()->Position();
    // Points from the hunter to the body along the ground, the direction in which the fall camera
    // point has to look.
    const Vec3 away = engine::Flat(body - hunter.Position());
    EXPECT_LT(engine::Angle(presentation.cameraFallPoint->Forward(), away), 1) << "the camera stands beyond the body";
    const Vec3 framed = presentation.cameraFramePoint->Position();
    EXPECT_GT(framed.x, body.x);
    EXPECT_LT(framed.x, hunter.Position().x) << "between the two";
}

TEST_F(PlayerTest, StepsSplashOnlyInsideAWaterZone) {
    game.Load("[{template: 'levels/markers#water', position: [0, 0, 3], scale: [4, 1, 3]}]");
    Hide();
    EXPECT_FALSE(player->Sounds->isOnWater);
    HoldForward(true);
    // At 5.5 a second the player is near z 3.3 after 0.6 seconds, close to the middle of the zone
    // at z 3. After 1.6 seconds it is near 8.8 and well past it.
    game.Run(0.6f);
    EXPECT_TRUE(player->Sounds->isOnWater);
    game.Run(1);
    EXPECT_FALSE(player->Sounds->isOnWater);
}

}  // namespace
}  // namespace keyhole::characters
