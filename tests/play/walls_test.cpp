/*
 * Walks a character controller through levels 1 and 4 in 600 random legs and checks after each leg
 * where it ended up. The test first drives the game into the level, since the walker needs the
 * level's walls and navigation mesh around it. It must then stay near floor height, and outside
 * its ghost legs also clear of the walls and close to walkable ground.
 */
#include "drive/autoplay/rounds.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "support/test_world.h"

namespace keyhole::drive {
namespace {

/// A walker of its own blunders through the level, now and then as a ghost, and at times much too fast.
void Blunder() {
    auto& object = engine::Object::Create("Walker");
    auto& walker = object.AddComponent<engine::CharacterController>();
    engine::RandomSource random;
    for (int leg = 0; leg < 600; ++leg) {
        // Legs go in fours: 0 and 1 are solid, 2 and 3 a ghost. Leg 4 thus starts where a ghost
        // stopped, perhaps inside a wall.
        const bool ghost = leg % 4 >= 2;
        engine::Physics::SetLayer(object, engine::LayerIndex(ghost ? "Ghost" : "Player"));
        // The turn is about the vertical axis, so the pull of -0.07 to the floor stays. A fast leg
        // covers 50 * 0.9 = 45 units, a slow one 5.
        const Vec3 step = engine::Euler(0, random.Range(0.0f, 360.0f), 0) * Vec3(0, -0.07f, leg % 7 == 0 ? 0.9f : 0.1f);
        for (int frame = 0; frame < 50; ++frame) walker.Move(step);

        const Vec3 place = object.GetTransform().Position();
        const std::string where = fmt::format("leg {} at {:.2f}, {:.2f}, {:.2f}", leg, place.x, place.y, place.z);
        ASSERT_NEAR(place.y, 0, walker.stepOffset) << where;
        if (ghost) continue;
        const engine::LayerMask walls = engine::LayerMask::Named("Default") | engine::LayerMask::Named("InnerWall");
        // At nine tenths of the radius, a walker that merely touches a wall doesn't count as
        // inside it.
        ASSERT_TRUE(engine::Physics::OverlapSphere(place + engine::kUp, walker.radius * 0.9f, walls,
                                                   engine::TriggerInteraction::Ignore)
                        .empty())
            << where;
        ASSERT_LT(glm::distance(engine::NavMesh::FindPath({}, place).corners.back(), place), 2.5f) << where;
    }
    object.Destroy();
}

TEST(Walls, HoldWhoeverRunsAtThemAndLetGoOfAGhost) {
    for (const int level : {1, 4}) {
        SCOPED_TRACE(level);
        Driver driver;
        SaveProgressUpTo(level);
        driver.Tap("Hide");
        driver.Until("StartGamePowerUpsSelection", 10);
        Blunder();
    }
}

}  // namespace
}  // namespace keyhole::drive
