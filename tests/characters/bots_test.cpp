/*
 * Plays out short scenes with hunters and victims and checks the states, positions and events that
 * result. Most tests build a BotYard, place the bots, start some of them through their state
 * machines and then let simulated time pass. Bots that are not started serve as fixed scenery,
 * such as a hunter parked in a far corner. Time limits are in simulated seconds, and several pairs
 * of checks bracket a delay from both sides.
 */
#include "characters/body/ragdoll_controller.h"
#include "characters/bot_yard.h"
#include "characters/bots/states/hunter_states.h"
#include "characters/bots/states/looking_states.h"
#include "characters/bots/states/pursuit_states.h"
#include "characters/bots/states/repair_states.h"
#include "characters/bots/states/shared_states.h"
#include "characters/bots/states/turning.h"
#include "characters/bots/states/victim_states.h"
#include "characters/unwired/bot_helpers.h"
#include "characters/unwired/bot_rig/controller_ai.h"
#include "core/events/gameplay_events.h"
#include "core/haptics/vibrations_controller.h"
#include "core/pool/pool_manager.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "mechanics/repair/repair_item.h"
#include "mechanics/unwired/freezing_handler.h"

namespace keyhole::characters {
namespace {

using test::BotYard;

// Covers x from -6 to 6 and is 3 high, leaving gaps at both ends of the yard.
constexpr std::string_view kWall = "- {layer: InnerWall, position: [0, 1.5, 0], BoxCollider: {size: [12, 3, 0.5]}}\n";

TEST(Bots, TheHunterRunsDownAVictimWhoTumblesAwayFromIt) {
    BotYard yard;
    Enemy& hunter = yard.AddHunter({0, 0, -6});
    Enemy& victim = yard.AddVictim({0, 0, -4});
    int deaths = 0;
    victim.Died.Add(&hunter, [&deaths](Unit&) { ++deaths; });
    victim.AddKey();
    // Two units apart for a second, and nothing happens, since the hunter has not been released.
    yard.Run(1);
    EXPECT_TRUE(victim.isAlive);

    yard.ReleaseHunter();
    ASSERT_TRUE(yard.RunInto<CaughtEnemyState>(victim, 3));
    // A hit on a victim that is already caught must not count as a second death.
    victim.TakeDamage(hunter.GetTransform(), 1);
    yard.Run(3);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(victim.isAlive || victim.keyEffect->IsActive());
    // The victim stood at z = -4 with the hunter behind it at -6, so a chest beyond -3.9 has
    // fallen away from the hunter. The next check wants it near the floor, between 0 and 0.6.
    EXPECT_GT(victim.Ragdoll->Chest()->Position().z, -3.9f);
    EXPECT_NEAR(victim.Ragdoll->Chest()->Position().y, 0.3f, 0.3f);
    EXPECT_TRUE(yard.RunInto<WanderingHuntingEnemyState>(hunter, 5));
}

TEST(Bots, TheHunterGivesUpOnAVictimThatItCannotSee) {
    // This wall is 31 wide and reaches into both side walls, so there is no way to see or walk
    // around it.
    BotYard yard("- {layer: InnerWall, position: [0, 1.5, 0], BoxCollider: {size: [31, 3, 0.5]}}");
    Enemy& hunter = yard.AddHunter({0, 0, -12});
    Enemy& victim = yard.AddVictim({0, 0, -10});
    hunter.StateMachine->Run();
    ASSERT_TRUE(yard.RunInto<PursuitEnemyState>(hunter, 2));

    // Moves the victim behind the wall in the middle of the chase. The hunter must keep on until
    // just before timeToLosePursuitTarget and must have stopped 0.1 seconds after it.
    victim.SetPosition({0, 0, 3});
    yard.Run(hunter.Settings().timeToLosePursuitTarget - 0.1f);
    EXPECT_TRUE(BotYard::IsIn<PursuitEnemyState>(hunter));
    yard.Run(0.2f);
    EXPECT_TRUE(BotYard::IsIn<LookAroundHunterState>(hunter) || BotYard::IsIn<RunEnemyState>(hunter));
    EXPECT_TRUE(yard.RunInto<WanderingHuntingEnemyState>(hunter, 6));
}

TEST(Bots, AVictimFleesFromTheHunterAndCalmsDownFarFromIt) {
    BotYard yard;
    // The hunter is not started, so the distance grows through the victim's flight alone.
    const Enemy& hunter = yard.AddHunter({0, 0, 0});
    Enemy& victim = yard.AddVictim({0, 0, -5});
    victim.StateMachine->Activate();
    ASSERT_TRUE(yard.RunInto<RunFromHunterEnemyState>(victim, 1));
    ASSERT_TRUE(yard.RunInto<WanderingVictimEnemyState>(victim, 15));
    EXPECT_GT(glm::distance(victim.Position(), hunter.Position()), victim.Sensor->radius);
}

TEST(Bots, OneVictimAtATimeVisitsATaskThatIsNotThePlayers) {
    BotYard yard;
    yard.world.Services().Single<core::GameplayEvents>();
    yard.world.Services().Single<core::VibrationsController>();
    yard.Load(R"([{name: Task, template: "tasks/general#crate", position: [0, 0, -14]}])");
    auto& task = yard.Get<mechanics::RepairItem>("Task");
    yard.AddHunter({14, 0, 14});
    // A yaw of 180 turns both victims toward negative z, where the task lies 4 units ahead.
    Enemy& first = yard.AddVictim({1, 0, -10}, 180);
    Enemy& second = yard.AddVictim({-1, 0, -10}, 180);
    first.StateMachine->Activate();
    // The task has not been disabled yet, and the victim must leave it alone.
    EXPECT_FALSE(yard.RunInto<MoveToRepairVictimState>(first, 0.8f));

    task.Disable();
    ASSERT_TRUE(yard.RunUntil(0.5f, [&task] { return task.isReserved; }));
    // Holding the victim must give up its reservation, or nobody else could take the task.
    first.StateMachine->Idle();
    yard.Step();
    EXPECT_FALSE(task.isReserved);

    // Puts the victim back in front of the task and facing it, since it has moved in the meantime.
    first.Movement->Agent->Warp({1, 0, -10.5f});
    first.SetRotation(engine::Euler(0, 180, 0));
    first.StateMachine->Activate();
    ASSERT_TRUE(yard.RunInto<MoveToRepairVictimState>(first, 1));
    // The second victim starts when the first has already claimed the task, and it must not pick
    // the same target.
    second.StateMachine->Activate();
    ASSERT_TRUE(yard.RunInto<RepairVictimState>(first, 3));
    EXPECT_LT(glm::distance(first.Position(), task.BotPosition()), 0.5f);
    yard.Run(1);
    EXPECT_FALSE(second.targetRepairItem);

    // The second victim is held, so that it cannot claim the task while the first one is frozen.
    second.StateMachine->Idle();
    first.Freeze(nullptr);
    yard.Run(3);
    EXPECT_FALSE(task.isReserved);
    // Being frozen during the repair drops the reservation and must not count as a finished
    // repair.
    EXPECT_TRUE(first.RepairedItems.empty());
    first.Unfreeze();
    EXPECT_TRUE(yard.RunUntil(5, [&first] { return !first.RepairedItems.empty(); }));
    // Once the task is in RepairedItems the victim does not return to it, and its visit leaves the
    // task unused.
    EXPECT_FALSE(yard.RunInto<MoveToRepairVictimState>(first, 2));
    EXPECT_FALSE(task.IsUsed);
}

TEST(Bots, AVictimWhoseTaskIsGoneGoesBackToWandering) {
    BotYard yard;
    yard.world.Services().Single<core::GameplayEvents>();
    yard.world.Services().Single<core::VibrationsController>();
    yard.Load(R"([{name: Task, template: "tasks/general#crate", position: [0, 0, -14]}])");
    yard.AddHunter({14, 0, 14});
    Enemy& victim = yard.AddVictim({1, 0, -10}, 180);
    victim.StateMachine->Activate();
    yard.Step(3);

    // The target is set by hand and destroyed before another step is made, so the victim enters
    // the state with its target already gone. It has to leave for wandering without logging an
    // error.
    victim.targetRepairItem = &yard.Get<mechanics::RepairItem>("Task");
    victim.StateMachine->MoveToRepair();
    yard.Get("Task").Destroy();

    ASSERT_TRUE(yard.RunInto<MoveToRepairVictimState>(victim, 0.1f));
    EXPECT_TRUE(yard.RunInto<WanderingVictimEnemyState>(victim, 1));
    EXPECT_EQ(yard.log.TakeErrors(), std::vector<std::string>());
}

TEST(Bots, AHunterWhoseLostTargetIsGoneGoesOnWithoutIt) {
    BotYard yard;
    Enemy& hunter = yard.AddHunter({});
    Enemy& seen = yard.AddVictim({0, 0, 4});
    Enemy& lost = yard.AddVictim({-10, 0, 0});
    yard.ReleaseHunter();
    ASSERT_TRUE(yard.RunInto<WanderingHuntingEnemyState>(hunter, 2));
    hunter.StateMachine->Pursuit(seen);
    ASSERT_TRUE(yard.RunInto<PursuitEnemyState>(hunter, 0.5f));

    // Gives the look-around state a target other than the pursued one, and then destroys it. The
    // state must still end within a second, and without errors.
    hunter.StateMachine->GetState<LookAroundHunterState>()->target = &lost;
    lost.GetObject().Destroy();
    yard.Step();
    hunter.StateMachine->LookAround();

    ASSERT_TRUE(yard.RunInto<LookAroundHunterState>(hunter, 0.1f));
    EXPECT_TRUE(yard.RunUntil(1, [&hunter] { return !BotYard::IsIn<LookAroundHunterState>(hunter); }));
    EXPECT_EQ(yard.log.TakeErrors(), std::vector<std::string>());
}

// Nothing puts a bot in its set, so leaving its zone thaws no one and reverting changes no speed.
TEST(FreezingHandler, HoldsNoBotsToThawOnLeavingOrToSpeedUp) {
    BotYard yard(R"(
- {name: Frost, position: [0, 1, 0], SphereCollider: {radius: 3, isTrigger: true}, Rigidbody: {isKinematic: true},
   FreezingHandler: {}}
)");
    yard.AddHunter({14, 0, 14});
    Enemy& victim = yard.AddVictim({});
    victim.StateMachine->Activate();
    auto& frost = yard.Get<mechanics::FreezingHandler>("Frost");
    frost.Setup(victim, 0.5f);
    victim.Freeze(nullptr);
    yard.Step(3);
    const float speed = victim.Movement->Agent->speed;

    // The zone has a radius of 3, so at x = 9 the victim is well outside it.
    victim.Movement->Agent->Warp({9, 0, 0});
    yard.Step(3);
    frost.RevertAll();

    // The ice, the state and the exact speed must be the same as before the victim left.
    EXPECT_TRUE(victim.IsFrozen);
    EXPECT_TRUE(BotYard::IsIn<FrozenEnemyState>(victim));
    EXPECT_EQ(victim.Movement->Agent->speed, speed);
    EXPECT_EQ(frost.GetTransform().Position(), Vec3(0, 1, 0));
}

/// Each letter is an order, and a dot lets a few frames pass.
void Give(BotYard& yard, Enemy& bot, std::string_view orders) {
    // Letters without a dot between them are given with no frame in between, so the later order
    // arrives before the bot has acted on the earlier one. Unknown letters do nothing.
    for (const char order : orders) {
        if (order == 'A') bot.StateMachine->Activate();
        if (order == 'I') bot.StateMachine->Idle();
        if (order == 'F') bot.Freeze(nullptr);
        if (order == 'U') bot.Unfreeze();
        if (order == 'D') bot.TakeDamage(bot.GetTransform(), 100);
        if (order == 'W') bot.StateMachine->StartWandering();
        if (order == 'L') bot.StateMachine->LookAround();
        if (order == 'R') bot.StateMachine->RunAwayFromHunter();
        if (order == 'B') bot.StateMachine->LookBackCheckHunter();
        if (order == '.') yard.Step(3);
    }
}

TEST(Bots, DeathIceAndHoldsOutlastWhateverElseIsFired) {
    // What the bot must be doing in the end: moving about, holding still, standing in ice or lying
    // caught.
    enum Outcome { Moves, Held, Frozen, Dead };
    // A bot that was not activated before the ice thaws into a hold (F.U), but an Activate given
    // under the ice counts once it thaws (F.A.U). In A.FI.U the hold given together with the ice
    // is still there after the thaw. Once dead, no later order brings the bot back.
    const std::pair<const char*, Outcome> cases[] = {
        {"A.DW", Dead},    {"A.DFIA", Dead},    {"A.F.D", Dead},     {"A.D.U.A", Dead},  {"A.FW", Frozen},
        {"A.L.F", Frozen}, {"A.R.B.F", Frozen}, {"A.F.I.A", Frozen}, {"A.F.UF", Frozen}, {"A.IW", Held},
        {"A.R.B.I", Held}, {"F.U", Held},       {"A.F.I.U", Held},   {"A.FI.U", Held},   {"A.FU", Moves},
        {"F.A.U", Moves},  {"A.IA", Moves},     {"A.I.A", Moves},    {"A.F.UW", Moves},
    };
    BotYard yard;
    yard.AddHunter({14, 0, 14});
    for (const auto& [orders, outcome] : cases) {
        Enemy& bot = yard.AddVictim({-6, 0, -6});
        Give(yard, bot, std::string(".") + orders + ".");
        const Vec3 position = bot.Position();
        const Quat rotation = bot.Rotation();
        yard.Run(1.5f);
        // Rotation counts as movement too, because a bot that looks around turns on the spot.
        EXPECT_EQ(bot.Position() != position || bot.Rotation() != rotation, outcome == Moves) << orders;
        EXPECT_EQ(BotYard::IsIn<IdleEnemyState>(bot), outcome == Held) << orders;
        EXPECT_EQ(BotYard::IsIn<FrozenEnemyState>(bot), outcome == Frozen) << orders;
        EXPECT_EQ(BotYard::IsIn<CaughtEnemyState>(bot), outcome == Dead) << orders;
        // Clears the place, as the next case puts its bot at the same point.
        bot.GetObject().Destroy();
    }
}

TEST(Bots, AFrozenHunterCatchesNobodyAndThawsIntoItsOwnSkin) {
    BotYard yard;
    Enemy& hunter = yard.AddHunter({0, 0, 0});
    Enemy& victim = yard.AddVictim({0, 0, 1.2f});
    const auto& part = *hunter.GetComponentInChildren<engine::ModelRenderer>();
    // A copy taken before the ice, to compare with after the thaw.
    const auto skin = part.Materials();
    yard.ReleaseHunter();
    // Long enough for the hunter to get going, but too short for it to catch the victim 1.2 units
    // away.
    yard.Run(0.1f);
    hunter.Freeze(nullptr);
    yard.Run(2);
    EXPECT_EQ(part.GetMaterial(), hunter.Appearance->iceMaterial.Get());

    // Takes the victim out of reach before the thaw, so that the hunter cannot catch it in the
    // last second.
    victim.SetPosition({14, 0, 14});
    hunter.Unfreeze();
    yard.Run(1);
    EXPECT_TRUE(victim.isAlive);
    EXPECT_EQ(part.Materials(), skin);
}

TEST(Bots, TheCatchWaitsForSomeoneInvisibleToShowEvenBehindItsBack) {
    BotYard yard;
    Enemy& hunter = yard.AddHunter({0, 0, 0});
    // Right behind the hunter, which faces positive z. Just the attack is activated, so the hunter
    // does not walk or turn to get there.
    Enemy& victim = yard.AddVictim({0, 0, -1.15f});
    victim.SetInvisible(true);
    hunter.Attack->Activate();
    yard.Run(2);
    EXPECT_TRUE(victim.isAlive);
    victim.SetInvisible(false);
    yard.Run(1);
    EXPECT_FALSE(victim.isAlive);
}

TEST(Bots, TheSensorSeesAheadAndNearbyButNotThroughWalls) {
    BotYard yard(kWall);
    Enemy& hunter = yard.AddHunter({0, 0, -4}, 90);
    Enemy& victim = yard.AddVictim({});
    yard.Step();
    // The hunter at (0, 0, -4) faces positive x. The places are 8 ahead, 8 behind, 2 behind, 13
    // ahead, and one beyond the wall: the line to (6, 0, 1) crosses z = 0 at x = 4.8, inside the
    // wall's 6. The one 8 behind is not found, yet it is kept in view.
    const struct {
        Vec3 position;
        bool found;
        bool keptInView;
    } cases[] = {{{8, 0, -4}, true, true},
                 {{-8, 0, -4}, false, true},
                 {{-2, 0, -4}, true, true},
                 {{13, 0, -4}, false, false},
                 {{6, 0, 1}, false, false}};
    for (const auto& each : cases) {
        victim.SetPosition(each.position);
        EXPECT_EQ(
            hunter.Sensor->TryFindVictimInSight(12, 120, engine::LayerMask::Named("Enemy"), true, 2.5f) == &victim,
            each.found)
            << &each - cases;
        EXPECT_EQ(hunter.Sensor->IsInViewAngle(victim, 12) == &victim, each.keptInView) << &each - cases;
    }

    victim.SetPosition({8, 0, -4});
    // Someone standing in the line of sight is returned instead of the unit that was asked about.
    Enemy& between = yard.AddVictim({4, 0, -4});
    EXPECT_EQ(hunter.Sensor->IsInViewAngle(victim, 12), &between);
}

TEST(Bots, ABlockedFanLeadsToTheFarthestWallOrGivesUp) {
    BotYard yard;
    Enemy& bot = yard.AddVictim({12, 0, 12});
    bot.Sensor->angles = 60;
    // The inner corner of the yard is at (15, 15), about 4.2 units away along the diagonal, and
    // the cast must pick it out as the farthest spot.
    const SensorResult roomy = bot.Sensor->Cast(engine::Normalized(Vec3(1, 0, 1)));
    EXPECT_FALSE(roomy.CanLookAround);
    EXPECT_LT(glm::distance(roomy.TargetPosition, Vec3(15, 0.5f, 15)), 0.01f);

    // Now the corner is about 0.85 away, too close to walk to; the result has no target and allows
    // a look around instead.
    bot.SetPosition({14.4f, 0, 14.4f});
    const SensorResult cornered = bot.Sensor->Cast(engine::Normalized(Vec3(1, 0, 1)));
    EXPECT_TRUE(cornered.CanLookAround);
    EXPECT_EQ(cornered.TargetPosition, Vec3(0));
}

TEST(Bots, ClearingATrailSparesThePrintsThatOthersHaveReused) {
    BotYard yard;
    FootprintPlacer& first = *yard.AddVictim({0, 0, 0}).FootprintPlacer;
    FootprintPlacer& second = *yard.AddVictim({5, 0, 0}).FootprintPlacer;
    const auto prints = [&yard] { return yard.Get("Yard").GetComponentsInChildren<Footprint>(); };
    first.Place();
    const Footprint* print = prints().at(0);
    // At three quarters of its delay the print is half faded; at 1.05 times the delay it must be
    // gone.
    yard.Run(print->hideDelay * 0.75f);
    EXPECT_NEAR(print->GetColor().a, 0.5f, 0.02f);
    yard.Run(print->hideDelay * 0.3f);
    EXPECT_TRUE(prints().empty());

    // The second trail gets the same print object back. The first trail still made it once, so
    // clearing that trail must leave the reused print alone and fully opaque.
    second.Place();
    first.Clear();
    ASSERT_EQ(prints().size(), 1u);
    EXPECT_EQ(prints()[0], print);
    EXPECT_EQ(print->GetColor().a, 1);
    second.Clear();
    EXPECT_TRUE(prints().empty());
}

TEST(Bots, ATutorialVictimKeepsToItsPoints) {
    BotYard yard(R"(
- name: Points
  PointsArray: {points: [A, B]}
  children:
    - {name: Start, StartPoint: {targetPoints: [B]}}
    - {name: A, position: [0, 0, 3]}
    - {name: B, position: [0, 0, -9]}
)");
    // Start names B as its target, so the victim must walk 9 units to B although A is just 3 away.
    // All the points lie at x = 0, which is why a small sideways drift is the limit at the end.
    Enemy& bot = yard.AddVictim({}, 180, "Start");
    bot.StateMachine->SetController(&yard.world.GetContent().Load<engine::AnimatorGraph>("animations/bot-tutorial"));
    bot.StateMachine->Activate();
    EXPECT_TRUE(yard.RunUntil(3, [&bot] { return bot.Position().z < -8.5f; }));
    EXPECT_TRUE(yard.RunInto<TutorialLookAroundState>(bot, 6));
    EXPECT_TRUE(yard.RunUntil(6, [&bot] { return bot.Movement->IsActive(); }));
    EXPECT_LT(std::abs(bot.Position().x), 1.5f);
}

TEST(Bots, ARandomPointDiffersFromTheLastUnlessItIsTheOnlyOne) {
    test::TestWorld world(app::GameTypes());
    world.Load(
        "- {name: Set, PointsArray: {autoPickChildrenPoints: true}, LevelPointsSelector: {points: .}, children: "
        "[{name: A}, {name: B}]}");
    const auto* first = &world.Get<engine::Transform>("A");
    // With two points, leaving out the last one must give B each time; ten draws make a lucky pass
    // unlikely.
    for (int i = 0; i < 10; ++i) EXPECT_NE(LevelPointsSelector::Instance->GetRandomPoint(first), first);
    // Leaves a single point, which must then be returned even though it was also the last.
    world.Get<PointsArray>("Set").points.pop_back();
    EXPECT_EQ(LevelPointsSelector::Instance->GetRandomPoint(first), first);
}

TEST(Bots, ThePrototypeComesBackToWanderingFromItsLooks) {
    using enum StateMachineStateName;
    test::TestWorld world(app::GameTypes());
    world.world.GetScenes().LoadNow("BotRig");
    auto& machine = world.Get<StateMachine>("Prototype");
    const auto gap = [&] {
        return glm::distance(machine.GetTransform().Position(), world.Get<engine::Transform>("Chaser").Position());
    };
    for (const StateMachineStateName look : {LookAround, LookBackCheckHunter}) {
        machine.Switch(look);
        world.Run(1);
        // After 1 second the look still goes on; after 6 in total it must have given way to
        // wandering by itself.
        EXPECT_EQ(machine.currentStateName, look);
        world.Run(5);
        EXPECT_EQ(machine.currentStateName, Wandering);
    }
    // Closing in comes first, so that the later gap of over 3 shows that the machine really ran
    // away.
    machine.Switch(RunToHunter);
    world.Run(6);
    EXPECT_LT(gap(), 2);
    machine.Switch(RunFromHunter);
    world.Run(2);
    EXPECT_GT(gap(), 3);
}

TEST(Bots, AWaitingVictimFleesFromANearHunterAndSeeksAFarOne) {
    BotYard yard;
    // A graph of three states that isolates the wait: its two ways out lead to different
    // behaviours, so the state entered tells which order was fired.
    yard.world.GetContent().Put("lesson.yaml", R"(
states:
  Wait: {behaviours: [WaitForHunterEnemyState], on: {RunAwayFromHunter: Flee, RunToHunter: Seek}}
  Flee: {behaviours: [RunFromHunterEnemyState]}
  Seek: {behaviours: [ActionEnemyState]}
)");
    yard.AddHunter({0, 0, 0});
    // The victims wait at 4.5 and 5.5 units, on opposite sides of the hunter, and the line between
    // near and far must fall between those distances.
    Enemy& near = yard.AddVictim({0, 0, 4.5f});
    Enemy& far = yard.AddVictim({0, 0, -5.5f});
    for (Enemy* victim : {&near, &far})
        victim->StateMachine->SetController(&yard.world.GetContent().Load<engine::AnimatorGraph>("lesson"));

    EXPECT_TRUE(yard.RunInto<RunFromHunterEnemyState>(near, 0.1f));
    // Up to 0.1 seconds have passed in the check above, so this one ends just short of the delay
    // and the next one goes past it.
    EXPECT_FALSE(yard.RunInto<ActionEnemyState>(far, far.Settings().moveToHunterFromIdleDelay - 0.2f));
    EXPECT_TRUE(yard.RunInto<ActionEnemyState>(far, 0.4f));
}

TEST(Bots, TheLocatorFindsTheNearestOtherLivingUnitWhenItsDelayIsOver) {
    BotYard yard(
        "- {name: Locator, VictimsLocator: {findDelay: 0.03, finder: {radius: 9, settings: {layerMask: Enemy}}}}");
    const Enemy& hunter = yard.AddHunter({0, 0, 0});
    // The closest victim, 2 units away, is dead and must be passed over. Of the living, the one at
    // 4 beats the one at 6.
    yard.AddVictim({0, 0, 2}).TakeDamage(hunter.GetTransform(), 9);
    yard.AddVictim({0, 0, -6});
    const Enemy& nearest = yard.AddVictim({4, 0, 0});
    yard.Step(3);

    auto& locator = yard.Get<VictimsLocator>("Locator");
    // The first call comes back empty, and the second, with no step in between, finds the unit.
    EXPECT_EQ(locator.TryFindClosest(hunter), nullptr);
    EXPECT_EQ(locator.TryFindClosest(hunter), &nearest);
}

TEST(Bots, LookingAroundTakesAsLongAtAnyFrameRate) {
    const auto secondsAt = [](float framesASecond) {
        BotYard yard;
        // The pool's object just lends its transform and runs the routine; no bot is needed.
        auto& bot = yard.Get<core::PoolManager>("Pool");
        bool finished = false;
        const auto finish = [&finished] { finished = true; };
        bot.StartRoutine(turning::LookAround(&bot.GetTransform(), {}, finish));
        int frames = 0;
        // Steps the world directly to choose the frame length. At 30 frames a second, 90 frames
        // count as 3 seconds.
        for (; !finished; ++frames) yard.world.Step(1 / framesASecond);
        return static_cast<float>(frames) / framesASecond;
    };
    EXPECT_NEAR(secondsAt(30), secondsAt(144), 0.5f);
}

}  // namespace
}  // namespace keyhole::characters
