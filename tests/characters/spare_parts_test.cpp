/*
 * Puts small character components into worlds built from short YAML texts and compares their
 * effects with known poses, colours and clip times. A test loads its objects, fetches the
 * component by type and object name and calls it. Where the effect plays out over time, Run or
 * Step must advance the game before the result is read. The fixture gives each test its own world
 * with the game's types registered, so nothing carries over between tests.
 */
#include "app/types.h"
#include "characters/body/painter.h"
#include "characters/body/player_animator.h"
#include "characters/player/player_presentation.h"
#include "characters/unwired/animation_controller.h"
#include "characters/unwired/body_references.h"
#include "characters/unwired/bot_helpers.h"
#include "characters/unwired/joystick_movement_control.h"
#include "characters/unwired/shown_objects.h"
#include "core/input/input_handler.h"
#include "engine/render/renderer.h"
#include "support/test_world.h"

namespace keyhole::characters {
namespace {

class SparePartsTest : public testing::Test {
protected:
    test::TestWorld game{app::GameTypes()};
};

TEST_F(SparePartsTest, TheAnimationControllerCallsBackAndRestoresASnapshot) {
    game.Load("[{template: characters/robot, AnimationController: {}}]");
    auto& controller = game.Get<AnimationController>("Robot");
    controller.Play("Lose", 0, 0.25f);
    // Taken before any frame runs, so it holds Lose at exactly 0.25. TakeDamage then replaces that
    // state, and Load has to bring back both the name and the time.
    const std::vector<AnimationSnapshot> before = controller.GetAnimationSnapshots();

    bool finished = false;
    // The callback has to come after 0.4 s and no later than 0.6 s in all, which brackets the end
    // of the clip without naming the exact frame.
    controller.PlayWithCallback("TakeDamage", 0, 0, [&finished] { finished = true; });
    game.Run(0.4f);
    EXPECT_FALSE(finished);
    game.Run(0.2f);
    EXPECT_TRUE(finished);

    controller.Load(before);
    EXPECT_EQ(controller.animator->CurrentState().name, engine::NameHash("Lose"));
    // Exact equality works because no frame runs between Load and this line.
    EXPECT_EQ(controller.animator->CurrentState().normalizedTime, 0.25f);
}

TEST_F(SparePartsTest, ThePainterFadesToTheDeadColour) {
    game.Load("[{template: characters/robot, Painter: {deadColor: black, pairs: [{renderer: Head}]}}]");
    game.Get<Painter>("Robot").PaintSmooth();
    game.Run(0.5f);
    // Black has red 0, so a value near 0.5 shows the fade in mid-course; a jump to the dead colour
    // would already give 0.
    EXPECT_NEAR(game.Get<engine::Renderer>("Head").tint.r, 0.5f, 0.03f);
}

TEST_F(SparePartsTest, JoystickSteeringTurnsTheBodyAndWalksAhead) {
    // The floor box is 1 high and centred at y = -0.5, so its top lies at y = 0.
    game.Load(R"([{position: [0, -0.5, 0], BoxCollider: {size: [50, 1, 50]}},
                  {name: Walker, layer: Player, CharacterController: {}, JoystickMovementControl: {moveSpeed: 3, rotationSpeed: 20}}])");
    for (int frame = 0; frame < 60; ++frame) {
        game.Step();
        // Raised again for each frame and after the step, so the first step runs without input.
        // That and the turn towards +x keep the distance a little under moveSpeed times the time.
        core::InputHandler::OnDrag.Raise({.MovementDirection = {1, 0}});
    }
    EXPECT_NEAR(game.Get<engine::Transform>("Walker").Position().x, 2.9f, 0.15f);
}

TEST_F(SparePartsTest, BodyReferencesReachTheirParts) {
    game.Load(R"(
- template: characters/robot
  Parts: {head: Head, center: Chest}
  AttackHand: {hand: HandR, container: ArmR}
  EffectsController: {effect: Snow}
  children: [{name: Snow, template: "effects#snow", active: false}])");
    // The hand is sent to the head's position, so the height checked next is that of the robot's
    // head; moving the head in the template changes the number.
    game.Get<AttackHand>("Robot").SetPosition(game.Get<Parts>("Robot").HeadPosition());
    EXPECT_NEAR(game.Get<engine::Transform>("HandR").Position().y, 1.06f, 0.01f);
    // Snow is loaded inactive, so only ShowEffect can account for its being active afterwards.
    game.Get<EffectsController>("Robot").ShowEffect();
    EXPECT_TRUE(game.Get("Snow").IsActive());
}

TEST_F(SparePartsTest, ShownObjectsAppearAboveTheirTargetOrForOneAnimation) {
    game.Load(R"(
- {name: Target, position: [1, 0, 2]}
- {name: Tick, active: false, CompleteEffect: {offsetY: 3}}
- name: Flash
  active: false
  Animator: {graph: {states: {Flash: {clip: {length: 0.5}}}}}
  ShowWithAnimation: {animator: .}
)");
    game.Get<CompleteEffect>("Tick").Show(game.Get<engine::Transform>("Target"));
    game.Get<ShowWithAnimation>("Flash").Show();
    // The clip of Flash lasts 0.5 s: at 0.4 s it must still show, and at 0.6 s it must have hidden
    // itself. Tick stands at the target's (1, 0, 2) plus offsetY 3, which is (1, 3, 2).
    game.Run(0.4f);
    EXPECT_EQ(game.Get<engine::Transform>("Tick").Position(), Vec3(1, 3, 2));
    EXPECT_TRUE(game.Get("Tick").IsActive() && game.Get("Flash").IsActive());
    game.Run(0.2f);
    EXPECT_FALSE(game.Get("Flash").IsActive());
}

TEST_F(SparePartsTest, TheEnemyAnimatorStartsClipsAnywhere) {
    game.Load("[{template: characters/robot, EnemyAnimator: {}}]");
    auto& bot = game.Get<EnemyAnimator>("Robot");
    // Each start is the next draw of the game's stream.
    for (int start = 0; start < 3; ++start) {
        // A copy, made before the call, so drawing from it foretells the value that PlayRandomIdle
        // will take without using up a draw of the game's own stream.
        engine::RandomSource next = game.world.GetRandom();
        bot.PlayRandomIdle();
        EXPECT_EQ(bot.animator->CurrentState().normalizedTime, next.Value());
    }
    bot.TransitionToRandomRun();
    EXPECT_EQ(bot.animator->CurrentState().name, engine::NameHash("Run"));
}

TEST_F(SparePartsTest, AHunterPresentationTakesItsBodysAnimator) {
    game.Load(R"(
- {name: Empty, HunterPresentation: {}}
- {name: Shown, HunterPresentation: {forwardCameraPoint: Front}, children: [{name: Front}, characters/hunter]}
)");
    EXPECT_EQ(game.Get<HunterPresentation>("Empty").Animator(), nullptr);
    // Compares addresses: it must be the very animator on the child body, not just one of the same
    // type.
    EXPECT_EQ(game.Get<HunterPresentation>("Shown").Animator(), &game.Get<PlayerAnimator>("Shown/Hunter"));
}

}  // namespace
}  // namespace keyhole::characters
