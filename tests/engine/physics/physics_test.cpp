/*
 * Exercises queries, triggers, the character controller and rigid bodies on a flat floor whose top
 * is at height 0. Each test loads its objects with LoadOnFloor, then either queries at once, moves
 * the walker by hand with Walk, or runs the world and reads what a Listener has written down.
 * Expected values follow from the sizes in the scene texts.
 */
#include "engine/physics/physics.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "support/test_world.h"

namespace keyhole::engine {
namespace {

constexpr std::string_view kFloor = "- {name: Floor, BoxCollider: {center: [0, -0.5, 0], size: [40, 1, 40]}}\n";

// Writes each event as a sign and the other's name: + for entering, - for leaving, * for a
// contact. It can also destroy both objects from within the callback, while the physics is still
// reporting.
struct Listener : Component {
    void OnTriggerEntered(Collider& other) override {
        heard += '+' + other.GetName();
        if (destroysBoth) {
            other.GetObject().Destroy();
            GetObject().Destroy();
        }
    }
    void OnTriggerExited(Collider& other) override { heard += '-' + other.GetName(); }
    void OnContactBegan(const Contact& contact) override { heard += '*' + contact.collider->GetName(); }

    std::string heard;
    bool destroysBoth = false;
};

struct PhysicsTest : testing::Test, test::TestWorld {
    using TestWorld::Run;

    void LoadOnFloor(std::string_view objects) {
        // The type has to be known before a scene text can name it.
        types.Add<Listener>();
        Load(std::string(kFloor) + std::string(objects));
    }
    // Gives the world a moment to notice changes, then takes the record and empties it, so each
    // call returns only what is new.
    std::string Heard(std::string_view name) {
        Run(0.05f);
        return std::exchange(Get<Listener>(name).heard, {});
    }
    // Moves the walker directly, without stepping the world. The steady pull downward keeps it on
    // the floor and lets it come down from steps.
    Vec3 Walk(Vec3 velocity, int frames) {
        auto& walker = Get<CharacterController>("Walker");
        for (int i = 0; i < frames; ++i) walker.Move((velocity - kUp * 4.0f) * kFrame);
        return walker.GetTransform().Position();
    }
};

TEST_F(PhysicsTest, RaysHitTheNearestThingThatTheyStartOutsideOf) {
    LoadOnFloor(R"(
- {name: Wall, position: [0, 1.5, 6], rotation: 90, BoxCollider: {size: [1, 3, 4]}}
- {name: Zone, position: [0, 1, 3], SphereCollider: {radius: 0.5, isTrigger: true}}
- {name: Walker, position: [5, 0, 0], layer: Player, CharacterController: {}}
- {name: Log, position: [-5, 1, 0], scale: 2, CapsuleCollider: {radius: 0.25, height: 2, axis: X}}
)");
    const auto all = LayerMask::All();
    // The wall is turned by 90 degrees, so it is 1 thick and starts at z = 5.5. Direction length
    // does not scale the distance: (0, 0, 7) still gives 2.5 to the zone. A ray that starts inside
    // a collider passes through it, one along the floor's surface does not hit the floor, and one
    // without a direction hits nothing. The log is doubled in scale, so it reaches 2 from its
    // centre to x = -3.
    const struct {
        Ray ray;
        LayerMask layers;
        TriggerInteraction triggers;
        std::string hit;
        float distance;
    } cases[] = {
        {{{0, 1, 0}, {0, 0, 7}}, all, TriggerInteraction::UseGlobal, "Zone", 2.5f},
        {{{0, 1, 0}, kForward}, all, TriggerInteraction::Ignore, "Wall", 5.5f},
        {{{0, 1, 3}, kForward}, all, TriggerInteraction::Collide, "Wall", 2.5f},
        {{{0, 1, 6}, kForward}, all, TriggerInteraction::Collide, "", 0},
        {{{0, 0, 0}, kForward}, all, TriggerInteraction::Ignore, "Wall", 5.5f},
        {{{0, 0, 0}, kRight}, all, TriggerInteraction::Ignore, "Walker", 4.6f},
        {{{0, 0, 0}, kRight}, LayerMask::Named("Default"), TriggerInteraction::Ignore, "", 0},
        {{{0, 1, 0}, -kRight}, all, TriggerInteraction::Ignore, "Log", 3},
        {{{0, 1, 0}, -kUp}, all, TriggerInteraction::Ignore, "Floor", 1},
        {{{0, 1, 0}, Vec3(0)}, all, TriggerInteraction::Ignore, "", 0},
    };
    for (const auto& each : cases) {
        const auto hit = Physics::Raycast(each.ray, Physics::kUnlimited, each.layers, each.triggers);
        EXPECT_EQ(hit ? hit->collider->GetName() : "", each.hit) << &each - cases;
        EXPECT_NEAR(hit ? hit->distance : 0, each.distance, 1e-3f) << &each - cases;
    }
    // The zone is 2.5 away, beyond the limit of 2.
    EXPECT_FALSE(Physics::Raycast({{0, 1, 0}, kForward}, 2));
}

TEST_F(PhysicsTest, OverlapsAndCastsSeeCollidersWhereTheyAreNow) {
    LoadOnFloor("- {name: Cart, children: [{name: Crate, position: [0, 2, 5], BoxCollider: {}}]}");
    // Within the bounds of the sphere, but not within the sphere.
    EXPECT_TRUE(Physics::OverlapSphere({1.3f, 2, 6.3f}, 1).empty());
    // Beside the crate the gap is 0.8, less than the radius of 1. At its edge, 0.8 off in both
    // directions, it was 1.13.
    EXPECT_EQ(Physics::OverlapSphere({1.3f, 2, 5}, 1).size(), 1u);

    // The crate moves with its parent to z = 8, and the queries must see that without a step in
    // between. Its face is at 7.5: a sphere of 0.5 travels 7, and a box with half extents of 1
    // travels 6.5.
    Get<Transform>("Cart").SetPosition({0, 0, 3});
    EXPECT_NEAR(Physics::Cast(Shape::Sphere({0.3f, 2, 0}, 0.5f), kForward, 10).value().distance, 7, 0.01f);
    EXPECT_NEAR(Physics::Cast(Shape::Box({0, 2, 0}, Vec3(1), {}), kForward, 10).value().distance, 6.5f, 0.01f);
    EXPECT_FALSE(Physics::Cast(Shape::Sphere({1.1f, 2, 0}, 0.5f), kForward, 10));
}

TEST_F(PhysicsTest, TriggersReportSolidsThatTheirLayerMeets) {
    LoadOnFloor(R"(
- {name: Zone, layer: Zone, position: [5, 0, 0], SphereCollider: {radius: 1, isTrigger: true}, Listener: {}}
- {name: Other, layer: Player, position: [5, 0, 0], SphereCollider: {isTrigger: true}}
- {name: Walker, layer: Player, CharacterController: {}, Listener: {}}
)");
    // Other overlaps the zone from the start, but two triggers do not report each other.
    EXPECT_EQ(Heard("Zone"), "");
    Get<Transform>("Walker").SetPosition({5, 0, 0});
    EXPECT_EQ(Heard("Zone"), "+Walker");
    EXPECT_EQ(Heard("Walker"), "+Zone");
    Get<Transform>("Walker").SetPosition({2, 0, 0});
    EXPECT_EQ(Heard("Zone"), "-Walker");
    // The walker stays where it is; the grown zone alone must cause the report.
    Get<SphereCollider>("Zone").SetRadius(3);
    EXPECT_EQ(Heard("Zone"), "+Walker");
    Physics::SetLayer(Get("Walker"), LayerIndex("Ghost"));
    // No exit is heard, so a ghost still counts as being inside. Nor is one heard when the walker
    // is switched off.
    EXPECT_EQ(Heard("Zone"), "");
    Get("Walker").SetActive(false);
    EXPECT_EQ(Heard("Zone"), "");

    Get<Listener>("Zone").destroysBoth = true;
    // The reference becomes empty once the object is destroyed, which the last check relies on.
    const Ref<Object> walker = &Get("Walker");
    walker->SetActive(true);
    Run(0.1f);
    EXPECT_FALSE(walker);
}

TEST_F(PhysicsTest, TheControllerSlidesStepsAndNeverTunnels) {
    LoadOnFloor(R"(
- {position: [0, 1.5, 3], BoxCollider: {size: [30, 3, 0.05]}}
- {position: [-5, 0.1, 0], BoxCollider: {size: [2, 0.2, 2]}}
- {position: [-8, 0.25, 0], BoxCollider: {size: [2, 0.5, 2]}}
- {name: Walker, layer: Player, CharacterController: {}}
)");
    // One second at 5 ends at x = -5, on top of the step of 0.2.
    EXPECT_NEAR(Walk({-5, 0, 0}, 60).y, 0.2f, 1e-3f);
    const Vec3 blocked = Walk({-5, 0, 0}, 60);
    // The block of 0.5 is too high to climb. Its side is at -7, so a walker of radius 0.4 stops
    // near -6.6, back on the floor.
    EXPECT_GT(blocked.x, -6.8f);
    EXPECT_NEAR(blocked.y, 0, 1e-3f);

    Get<Transform>("Walker").SetPosition({0, 0, 0});
    const Vec3 slid = Walk({4, 0, 4}, 120);
    EXPECT_NEAR(slid.x, 8, 0.05f);
    // The wall's face is at 2.975, less the radius of 0.4. Movement along the wall goes on at full
    // speed, 8 in two seconds.
    EXPECT_NEAR(slid.z, 2.575f, 0.01f);
    // This is a single move of 50 units against a wall 0.05 thick.
    EXPECT_LT(Walk({0, 0, 3000}, 1).z, 2.6f);
}

TEST_F(PhysicsTest, TheControllerLeavesWedgesAndWallsThatItIsIn) {
    LoadOnFloor(R"(
- {position: [1, 1.5, 5], rotation: -12, BoxCollider: {size: [0.2, 3, 10]}}
- {position: [-1, 1.5, 5], rotation: 12, BoxCollider: {size: [0.2, 3, 10]}}
- {name: Outer, position: [10, 1.5, -8.15], BoxCollider: {size: [10, 3, 0.3]}}
- {name: Inner, layer: InnerWall, position: [10, 1.5, -5], BoxCollider: {size: [3, 3, 6]}}
- {name: Walker, layer: Player, CharacterController: {}}
)");
    // The two walls lean towards each other, so the walker gets stuck between them. Walking back
    // for half a second must then cover nearly the full 3 units.
    const Vec3 wedged = Walk({0.3f, 0, 6}, 200);
    EXPECT_LT(wedged.z, 7.6f);
    EXPECT_LT(Walk({0, 0, -6}, 30).z, wedged.z - 2.9f);

    Physics::SetLayer(Get("Walker"), LayerIndex("Ghost"));
    Get<Transform>("Walker").SetPosition({10, 0, 0});
    // A ghost passes through the inner wall but not the outer one, whose face is at -8, so it ends
    // inside the inner wall.
    EXPECT_NEAR(Walk({0, 0, -6}, 120).z, -7.6f, 0.01f);
    Physics::SetLayer(Get("Walker"), LayerIndex("Player"));
    const Vec3 freed = Walk({0, 0, 0.3f}, 1);
    // The shortest way out would lead into the outer wall. The walker has to leave sideways
    // instead, half the width of 1.5 plus its radius of 0.4, within one move.
    EXPECT_GT(std::abs(freed.x - 10), 1.89f);
    EXPECT_GT(freed.z, -8);
}

TEST_F(PhysicsTest, AThrownBodyHitsAThinWallAndComesToRest) {
    LoadOnFloor(R"(
- {name: Wall, position: [0, 2, 5], BoxCollider: {size: [10, 4, 0.1]}}
- {name: Ball, position: [0, 1, 0], layer: Projectile, SphereCollider: {radius: 0.15}, Rigidbody: {isKinematic: true, angularDrag: 0.9}, Listener: {}}
)");
    auto& ball = Get<Rigidbody>("Ball");
    ball.AddForce({0, 0, 40}, ForceMode::VelocityChange);
    Run(0.2f);
    // A kinematic body ignores the push and must not save it up for later.
    EXPECT_EQ(ball.Position(), Vec3(0, 1, 0));

    ball.SetKinematic(false);
    // At this speed the ball crosses the thickness of the wall in 1/400 of a second, so checking
    // only where it stands at each step could miss the hit.
    ball.AddForce({0, 0, 40}, ForceMode::VelocityChange);
    Run(12);
    EXPECT_TRUE(Heard("Ball").starts_with("*Wall"));
    EXPECT_LT(ball.Position().z, 5);
    EXPECT_NEAR(ball.Position().y, 0.15f, 0.02f);
    // Exactly zero, so the body has truly come to rest and is not just slow.
    EXPECT_EQ(ball.Velocity(), Vec3(0));
}

TEST_F(PhysicsTest, ARagdollFallsInOnePieceWithinItsLimits) {
    LoadOnFloor(R"(
- name: Chest
  layer: Ragdoll
  position: [0, 1, 0]
  rotation: 40
  CapsuleCollider: {radius: 0.25, height: 0.7}
  Rigidbody: {mass: 4}
  children:
    - {name: Leg, layer: Ragdoll, position: [0.1, -0.4, 0], CapsuleCollider: {center: [0, -0.3, 0], radius: 0.1, height: 0.6}, Rigidbody: {}, Joint: {swing: 30}}
)");
    Get<Rigidbody>("Chest").AddForce({5, 1, 0}, ForceMode::VelocityChange);
    Run(5);
    const Transform& leg = Get<Transform>("Leg");
    EXPECT_NEAR(Get<Transform>("Chest").Position().y, 0.25f, 0.05f);
    // The joint must hold the leg at its place on the chest, with little stretch. Below, the swing
    // limit of 30 degrees gets 5 of leeway.
    EXPECT_LT(glm::distance(leg.LocalPosition(), Vec3(0.1f, -0.4f, 0)), 0.03f);
    EXPECT_LT(Angle(leg.LocalRotation() * kUp, kUp), 35);
    Get("Chest").Destroy();
    // Runs on after the jointed bodies are gone, so that anything still pointing at them would
    // show.
    Run(0.1f);
}

}  // namespace
}  // namespace keyhole::engine
