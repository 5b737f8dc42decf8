/*
 * Loads the levels of the catalogue one by one in a running game and holds each to the rules of a
 * playable plan. ForEachLevel loads a level, hands a LevelCheck to the callback and unloads the
 * level again. The checks read the floor plan together with the navigation mesh and physics of the
 * loaded scene. Paths and the ghost's flood start at the world's origin, so that point must be
 * free floor for the other results to mean anything. The test also gathers the types of the tasks
 * it meets and compares them with the registered kinds at the end.
 */
#include <set>
#include <typeindex>

#include "app/types.h"
#include "drive/autoplay/rounds.h"
#include "engine/level/level.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "flow/levels/gameplay_level_info.h"
#include "flow/levels/levels_settings.h"
#include "flow/round/exit_room.h"
#include "flow/round/finish_trigger.h"
#include "flow/round/spawn_points.h"
#include "mechanics/pickups/consumable.h"
#include "mechanics/portals/portal.h"
#include "mechanics/repair/repair_item.h"
#include "mechanics/repair/repair_items_holder.h"
#include "support/test_world.h"

namespace keyhole::test {
namespace {

using namespace engine;

// How far a point may lie from the navigation mesh and still count as standing on it.
constexpr float kOnTheMesh = 0.3f;
constexpr float kEyeHeight = 1.4f;
constexpr float kLeastTaskDistance = 3;
// Tasks that a level needs beyond those asked for: a chapter that asks for 5 needs levels with at
// least 7.
constexpr int kSpareTasks = 2;

// What counts as solid for passages, lines of sight and ghosts alike. Anything on another layer is
// ignored, so it neither narrows a passage nor hides a hunter.
LayerMask Scenery() {
    return LayerMask::Named("Default") | LayerMask::Named("InnerWall") | LayerMask::Named("RepairItem");
}

/// One loaded level, and the rules that it must keep. Each complaint starts with the place in the plan.
class LevelCheck {
public:
    // Holds references into the scene, so it must not be used after the scene is unloaded;
    // ForEachLevel unloads only once the callback has returned.
    explicit LevelCheck(Scene& scene)
        : _root(scene.Root()),
          _info(*Ref(_root.GetComponentInChildren<flow::GameplayLevelInfo>())),
          _plan(Ref(_root.GetComponentInChildren<Level>())->Plan()) {}

    void CheckOutline() const {
        // Only the longer side counts: a plan of 30 by 18 measures 30 and passes.
        const int across = std::max(_plan.Size().x, _plan.Size().y);
        EXPECT_TRUE(across >= 25 && across <= 40) << "the plan is " << across << " across; make it 25 to 40";
        EXPECT_TRUE(NavMesh::SamplePosition(Vec3(0), kOnTheMesh)) << At(Vec3(0)) << "move the 0 onto free floor";
        // Asked for separately because the loop below would pass without a single coin. Portals
        // get no such check, so a level may do without them.
        EXPECT_TRUE(_root.GetComponentInChildren<mechanics::MoneyItem>()) << "lay out some coins";
        for (const auto* coin : _root.GetComponentsInChildren<mechanics::MoneyItem>()) {
            ExpectReachable(coin->GetTransform().Position(), "this coin");
        }
        for (const auto* portal : _root.GetComponentsInChildren<mechanics::Portal>()) {
            ExpectReachable(portal->ExitPoint().Position(), "the floor before this portal");
        }
    }

    /// No free cell lies in a gap of one cell that leads on at both ends.
    void CheckPassages() const {
        const auto isFree = [this](Vec2i cell) {
            // A small box at the middle of the cell, raised clear of the floor, so neither the
            // floor nor scenery that just touches the cell's edge makes it count as blocked.
            const Shape column = Shape::Box(_plan.ToWorld(Vec2(cell) + 0.5f) + kUp * 0.5f, Vec3(0.3f), Quat());
            return Physics::Overlap(column, Scenery(), TriggerInteraction::Ignore).empty();
        };
        // The outermost ring is left out, so the neighbours on all four sides lie within the plan.
        ForEachCell({1, 1}, _plan.Size() - 2, [&](Vec2i at) {
            if (!_plan[at].IsOpen() || _plan[at].IsTaken() || _plan[at].style->sealed) return;
            // Tries both directions, which relies on the first two entries of kSides being at
            // right angles. A cell with walls to its north and south and free cells to its east
            // and west fails; if the east is blocked too, it is a niche and passes.
            for (int axis = 0; axis < 2; ++axis) {
                const Vec2i along = kSides[axis];
                const Vec2i across = kSides[1 - axis];
                EXPECT_FALSE(!isFree(at + across) && !isFree(at - across) && isFree(at + along) && isFree(at - along))
                    << _plan.Where(at) << ": widen this passage to 2, or close it";
            }
        });
    }

    void CheckSpawns(const flow::SpawnPoints& set) const {
        const Vec3 hunter = set.hunterPoint->Position();
        ExpectReachable(hunter, "this hunter");
        EXPECT_EQ(set.victimPoints.size(), 5u);
        for (const auto& point : set.victimPoints) {
            const Vec3 victim = point->GetTransform().Position();
            ExpectReachable(victim, "this victim");
            EXPECT_FALSE(point->targetPoints.empty());
            // The hit is what is wanted: scenery must stand between the two. The direction is not
            // normalised, so the length is passed on its own, and lifting only the start keeps the
            // ray at eye height when both stand on the same level.
            EXPECT_TRUE(Physics::Raycast({victim + kUp * kEyeHeight, hunter - victim}, glm::distance(victim, hunter),
                                         Scenery(), TriggerInteraction::Ignore))
                << At(victim) << "this victim sees the hunter; move one of them behind a wall";
        }
    }

    void CheckTasks(int asked) const {
        const auto tasks = Tasks();
        EXPECT_GE(std::ssize(tasks), asked + kSpareTasks) << "add tasks";
        for (const auto* task : tasks) {
            // Walking distance concerns the place where a bot stands, while the spacing below is
            // measured between the tasks themselves. Two tasks 2.5 apart fail, and are reported
            // twice, once from each side; 3 apart passes.
            ExpectReachable(task->BotPosition(), "the floor before this task");
            for (const auto* other : tasks) {
                EXPECT_TRUE(other == task || glm::distance(task->Position(), other->Position()) >= kLeastTaskDistance)
                    << At(task->Position()) << "move this task away from its neighbour";
            }
        }
    }

    void CheckHiddenRoom() const {
        // The floor outside the door must be in reach from the origin. The points inside are only
        // checked against the plan: they must lie in sealed cells, the same ones that
        // CheckPassages skips and a ghost may not enter.
        ExpectReachable(_info.door->BotPosition(), "the floor before the door");
        const flow::ExitRoom& room = *_info.exitRoom;
        EXPECT_TRUE(room.camera && room.GetComponentInChildren<flow::FinishTrigger>());
        EXPECT_EQ(room.movePoints.size(), 4u);
        for (const auto& point : room.movePoints) {
            const FloorPlan::Cell& cell = _plan.At(point->Position());
            EXPECT_TRUE(cell.IsOpen() && cell.style->sealed)
                << At(point->Position()) << "the room marked X must reach here";
        }
    }

    /// Floods the plan from the origin, through whatever a ghost passes.
    void CheckGhost() const {
        // Only scenery whose layer collides with Ghost stops the flood; a ghost passes the rest.
        const LayerMask stopping = Physics::LayersMeeting(LayerIndex("Ghost")) & Scenery();
        Grid<char> reached(_plan.Size());
        // Depth first, with the vector as a stack. The first cell isn't marked, so it may be
        // visited once more from a neighbour before the marks end the flood.
        for (std::vector<Vec2i> open{Vec2i(_plan.ToPlan(Vec3(0)))}; !open.empty();) {
            const Vec2i at = open.back();
            open.pop_back();
            // ASSERT leaves the check at the first leak. It also stops before the neighbours of a
            // wall cell are read, which keeps at + side within a plan whose rim is wall.
            ASSERT_NE(_plan[at].kind, FloorPlan::Kind::Wall) << _plan.Where(at) << ": a ghost gets out of the level";
            ASSERT_FALSE(_plan[at].room >= 0 && _plan[at].style->sealed) << _plan.Where(at) << ": a ghost gets in here";
            for (const Vec2i& side : kSides) {
                const Shape body = Shape::Sphere(_plan.ToWorld(Vec2(at + side) + 0.5f) + kUp, 0.1f);
                if (reached[at + side] || !Physics::Overlap(body, stopping, TriggerInteraction::Ignore).empty())
                    continue;
                // Marked when pushed, not when popped, so two neighbours can't both queue the same
                // cell and the flood must end.
                reached[at + side] = true;
                open.push_back(at + side);
            }
        }
    }

    // Finds only what hangs under the holder. The door is reached through Info() instead, which is
    // why the test adds its type separately.
    std::vector<mechanics::RepairItem*> Tasks() const {
        return _info.repairItemsHolder->GetComponentsInChildren<mechanics::RepairItem>();
    }
    const flow::GameplayLevelInfo& Info() const { return _info; }

private:
    std::string At(Vec3 position) const { return _plan.Where(glm::floor(_plan.ToPlan(position))) + ": "; }

    // Flat removes the height first, or something placed higher than kOnTheMesh above the floor
    // would miss the mesh. Being on the mesh isn't enough: an island of floor fails because its
    // path from the origin stays incomplete.
    void ExpectReachable(Vec3 position, std::string_view what) const {
        position = Flat(position);
        EXPECT_TRUE(NavMesh::SamplePosition(position, kOnTheMesh) && NavMesh::FindPath(Vec3(0), position).isComplete)
            << At(position) << "nobody can walk to " << what;
    }

    Object& _root;
    const flow::GameplayLevelInfo& _info;
    const FloorPlan& _plan;
};

/// Loads each level of the catalogue in turn, beside the lobby.
void ForEachLevel(const std::function<void(const LevelCheck&, const flow::LevelsSet&)>& check) {
    LogCapture log;
    drive::Driver game;
    drive::SaveProgressUpTo(1);
    // The levels are loaded only once the game has reached its menu.
    game.Until("Menu", 15);
    World& world = game.GetWorld();
    for (const auto& chapter : world.GetContent().Load<flow::LevelsSettings>("settings/levels").sets) {
        for (const flow::LevelInfo& level : chapter->levels) {
            SCOPED_TRACE(level.sceneName);
            check(LevelCheck(world.GetScenes().LoadNow(level.sceneName)), *chapter);
            world.GetScenes().Unload(level.sceneName);
            // Gives the unloading some frames to finish. Physics and NavMesh are queried without
            // naming a scene, so remains of this level could answer for the next.
            game.Wait(0.1f);
        }
    }
    EXPECT_EQ(log.Warnings(), std::vector<std::string>());
}

TEST(LevelRules, EveryLevelKeepsThemAndEveryKindOfTaskIsPlaced) {
    std::set<std::type_index> placed;
    ForEachLevel([&placed](const LevelCheck& level, const flow::LevelsSet& chapter) {
        level.CheckOutline();
        level.CheckPassages();
        level.CheckSpawns(*level.Info().hunterSpawnPoints);
        level.CheckSpawns(*level.Info().victimSpawnPoints);
        level.CheckTasks(chapter.tasksToComplete);
        level.CheckHiddenRoom();
        level.CheckGhost();
        // typeid of the object behind the pointer gives its actual class, so each kind of task
        // counts separately whatever pointer type leads to it.
        placed.insert(typeid(*level.Info().door));
        for (const auto* task : level.Tasks()) placed.insert(typeid(*task));
    });

    for (const std::string& name : app::GameTypes().Names()) {
        const auto made = app::GameTypes().Make(name);
        // Makes one of each registered type to see whether it is a task, and passes over the base
        // class. A newly registered kind therefore fails here until some level places it.
        if (!dynamic_cast<mechanics::RepairItem*>(made.get()) || name == "RepairItem") continue;
        EXPECT_TRUE(placed.contains(typeid(*made.get()))) << "no level has a " << name;
    }
}

}  // namespace
}  // namespace keyhole::test
