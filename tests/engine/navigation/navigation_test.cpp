/*
 * Lets agents walk through two rooms joined by a doorway, and checks the mesh, the paths and how
 * agents avoid each other. The fixture builds the rooms with two agents and a door that starts
 * disabled. Tests place the agents with Warp or use their starting places, set destinations, then
 * run the world and look at where they ended and how near they came.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "support/test_world.h"

namespace keyhole::engine {
namespace {

/// Two rooms, with a doorway two units wide at x = 6.
struct NavigationTest : testing::Test, test::TestWorld {
    using TestWorld::Run;

    NavigationTest() {
        Load(R"(
- {NavMeshSurface: {}, BoxCollider: {center: [0, -0.5, 0], size: [20, 1, 20]}}
- {position: [-2.5, 1.5, 0], BoxCollider: {size: [15, 3, 0.1]}}
- {position: [8.5, 1.5, 0], BoxCollider: {size: [3, 3, 0.1]}}
- {name: Cupboard, position: [-6, 1.5, -6], rotation: 30, BoxCollider: {size: 3}}
- {name: Lintel, position: [6, 2.7, 0], BoxCollider: {size: [2, 0.6, 1]}}
- {name: Door, position: [6, 1, 0], NavMeshObstacle: {size: [2, 2, 0.2], enabled: false}}
- &walker {name: A, layer: Enemy, position: [0, 0, -5], CapsuleCollider: {radius: 0.4}, NavMeshAgent: {speed: 4, avoidLayers: Enemy, avoidancePriority: 1}}
- {<<: *walker, name: B, position: [0, 0, 8], NavMeshAgent: {speed: 4, avoidLayers: Enemy, avoidancePriority: 2}}
)");
    }

    NavMeshAgent& Agent(std::string_view name) { return Get<NavMeshAgent>(name); }
    Vec3 At(std::string_view name) { return Get<Transform>(name).Position(); }

    /// Runs for that long, and gives the least distance that there was between the two.
    float RunApart(float seconds) {
        // The start value is larger than any distance on this floor of 20 by 20.
        float least = 100;
        for (float time = 0; time < seconds; time += kFrame) {
            Step();
            least = std::min(least, glm::distance(At("A"), At("B")));
        }
        return least;
    }
};

TEST_F(NavigationTest, TheMeshCoversTheOpenFloorAlone) {
    EXPECT_LT(glm::distance(NavMesh::SamplePosition({2, 0.5f, 3}, 1).value(), Vec3(2, 0, 3)), 1e-3f);
    // The point is on the floor under the middle of the cupboard, whose sides are 1.5 away, so
    // nothing walkable is in reach.
    EXPECT_FALSE(NavMesh::SamplePosition(At("Cupboard") * Vec3(1, 0, 1), 1.5f));
    // The floor ends at x = 10, which is 4 from here and beyond the reach of 3. From 11 the edge
    // is in reach, but the mesh stops about half a unit short of it.
    EXPECT_FALSE(NavMesh::SamplePosition({14, 0, 3}, 3));
    EXPECT_NEAR(NavMesh::SamplePosition({11, 0, 3}, 3).value().x, 9.5f, 0.2f);
}

TEST_F(NavigationTest, AnObstacleClosesAndOpensTheWay) {
    const NavPath open = NavMesh::FindPath({0, 0, -5}, {0, 0, 5});
    EXPECT_TRUE(open.isComplete);
    // The straight line is 10 long, but the way bends through the doorway: twice about 7.6 when it
    // passes near x = 5.7.
    EXPECT_NEAR(open.Length(), 15.2f, 1);

    Get<NavMeshObstacle>("Door").SetEnabled(true);
    Agent("A").SetDestination({0, 0, 5});
    Run(4);
    EXPECT_LT(At("A").z, 0);
    // The destination is not set again, so the agent has to find the opened way by itself.
    Get<NavMeshObstacle>("Door").SetEnabled(false);
    Run(6);
    EXPECT_LT(glm::distance(At("A"), Vec3(0, 0, 5)), 0.3f);
}

TEST_F(NavigationTest, AnAgentWalksTheWayItFacesAndStopsAtItsDestination) {
    Agent("A").SetDestination({0, 0, 5});
    int sideways = 0;
    for (int frame = 0; frame < 300; ++frame) {
        const Vec3 before = At("A");
        Step();
        // Counts the frames in which the agent moves more than 45 degrees off its facing; a few
        // are allowed while it turns.
        sideways += Angle(At("A") - before, Get<Transform>("A").Forward()) > 45;
    }
    EXPECT_LT(sideways, 4);
    EXPECT_LT(Agent("A").RemainingDistance(), Agent("A").stoppingDistance);
    EXPECT_EQ(Agent("A").Velocity(), Vec3(0));
    EXPECT_EQ(At("A").y, 0);
}

TEST_F(NavigationTest, AgentsPassEachOther) {
    const struct {
        const char* place;
        Vec3 a;
        Vec3 b;
    } cases[] = {{"in the open", {-4, 0, 5}, {4, 0, 5}},
                 {"in a doorway", {6, 0, -4}, {6, 0, 4}},
                 {"along a wall", {-7, 0, 0.6f}, {1, 0, 0.6f}}};
    for (const auto& each : cases) {
        // The cases share one world, so both agents are first put back; each then heads for the
        // other's start.
        Agent("A").Warp(each.a);
        Agent("B").Warp(each.b);
        Agent("A").SetDestination(each.b);
        Agent("B").SetDestination(each.a);
        // The two capsules of radius 0.4 would touch at 0.8, so this lets them overlap only
        // slightly.
        EXPECT_GT(RunApart(4), 0.7f) << each.place;
        EXPECT_LT(glm::distance(At("A"), each.b), 0.4f) << each.place;
        EXPECT_LT(glm::distance(At("B"), each.a), 0.4f) << each.place;
    }
}

TEST_F(NavigationTest, OneOfTwoBacksOutOfAGapThatIsTooNarrowForBoth) {
    // The obstacle now fills x 6.4 to 7, leaving 1.4 of the doorway. Two capsules side by side
    // need 1.6, so one has to give way.
    Get<NavMeshObstacle>("Door").size = {0.6f, 2, 1.5f};
    Get<NavMeshObstacle>("Door").center = {0.7f, 0, 0};
    Get<NavMeshObstacle>("Door").SetEnabled(true);
    Agent("A").Warp({5.7f, 0, -3});
    Agent("B").Warp({5.7f, 0, 3});
    Agent("A").SetDestination({5.7f, 0, 5});
    Agent("B").SetDestination({5.7f, 0, -5});
    EXPECT_GT(RunApart(8), 0.6f);
    EXPECT_GT(At("A").z, 4.5f);
    EXPECT_LT(At("B").z, -4.5f);
}

TEST_F(NavigationTest, AnAgentWalksAroundOneWhoStandsAndUpToOneWhoHasItsPlace) {
    Agent("B").Warp({0, 0, 5});
    // With its agent disabled, B stands still right between the start and the destination of A.
    Agent("B").SetEnabled(false);
    Agent("A").Warp({-4, 0, 5});
    Agent("A").SetDestination({4, 0, 5});
    EXPECT_GT(RunApart(3), 0.78f);
    EXPECT_GT(At("A").x, 3.6f);

    Agent("A").SetDestination(At("B"));
    EXPECT_GT(RunApart(2), 0.7f);
    // The destination is taken, so stopping beside it has to count as having arrived.
    EXPECT_EQ(Agent("A").RemainingDistance(), 0);
}

}  // namespace
}  // namespace keyhole::engine
