/*
 * Loads one repair task at a time into a player stage, lets the player stand and look at it, and
 * judges the outcome by the state of the scene's objects. A table pairs tasks with the part that
 * gives the finish away, and two tests walk it: one compares that part before and after the work,
 * the other checks that mesh vertices at body height lie within solid colliders. The remaining
 * tests take single tasks, chiefly those whose outcome depends on where the player stands and
 * aims. A table test reuses its stage, so each row clears its task away at its end.
 */
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "mechanics/player_stage.h"
#include "mechanics/repair/repair_item.h"

namespace keyhole::mechanics {
namespace {

enum class Change { Hidden, Shown, Moved, Turned, Shrunk, Recoloured };

// The part is looked up by name from the scene root and dereferenced at once, so the name must
// match an object in the task's template.
struct Finish {
    const char* task;
    const char* part;
    Change change;
};

using enum Change;
// Where a task can end in more than one way, the row names the outcome of standing 0.1 to the
// right and aiming at {0, 1.4, 0}: the Middle tile of the stash, the Hot button.
constexpr Finish kFinishes[] = {
    {"general#crate", "Burst", Shown},
    {"general#camera", "Fallen", Moved},
    {"general#computer", "Fixed", Shown},
    {"general#fuse-box", "Sparks", Hidden},
    {"general#graffiti", "Daub", Recoloured},
    {"general#drain", "Catch", Hidden},
    {"general#radio", "Aerial", Turned},
    {"archive#box", "Brood", Hidden},
    {"archive#shelves", "Low", Hidden},
    {"archive#lever", "Lever", Turned},
    {"house#cuckoo-clock", "Cuckoo", Moved},
    {"house#gramophone", "Horn", Turned},
    {"house#crystal", "Crystal", Hidden},
    {"mall#statue", "Swan", Recoloured},
    {"mall#bottles", "Litter", Hidden},
    {"mall#till", "Drawer", Moved},
    {"mall#fitting-room", "Flap", Turned},
    {"mall#folder", "Folder", Shrunk},
    {"mall#lantern", "Lantern", Hidden},
    {"mall#jar", "Lid", Shrunk},
    {"mall#toy", "Bear", Recoloured},
    {"mall#web", "Web", Hidden},
    {"aqua#buttons", "Hot", Recoloured},
    {"aqua#pipe", "Puddle", Hidden},
    {"aqua#duck", "Duck", Hidden},
    {"aqua#stash", "Middle", Hidden},
    {"aqua#valve", "Leak", Hidden},
    {"aqua#rift", "Glow", Hidden},
    {"aqua#swim-ring", "Ring", Hidden},
    {"aqua#slide", "Water", Shown},
    {"aqua#locker", "Flap", Turned},
    {"funfair#cake", "Flames", Shown},
    {"funfair#balloons", "Bunch", Hidden},
    {"funfair#can-toss", "Can6", Moved},
    {"funfair#ring-toss", "Ring", Moved},
};

// Copies the values out of the part, so a snapshot taken before the work stays as it was while the
// part itself changes.
struct Looks {
    explicit Looks(const engine::Object& part)
        : active(part.IsActive()),
          position(part.GetTransform().Position()),
          rotation(part.GetTransform().Rotation()),
          scale(part.GetTransform().LocalScale().x) {
        const auto* renderer = part.GetComponent<engine::Renderer>();
        // Without a renderer on the part itself the list stays empty, and two empty lists compare
        // equal, so a Recoloured row needs a part that has one.
        for (int slot = 0; renderer && slot < renderer->SlotCount(); ++slot) {
            // With the tint multiplied in, repainting a slot and tinting the whole renderer both
            // count as a change of colour.
            colors.push_back(renderer->GetColor(slot) * renderer->tint);
        }
    }

    bool active;
    Vec3 position;
    Quat rotation;
    float scale;
    std::vector<Color> colors;
};

bool Shows(Change change, const Looks& before, const Looks& after) {
    switch (change) {
        case Hidden: return before.active && !after.active;
        case Shown: return !before.active && after.active;
        // The thresholds here and for Turned keep a slight sway from passing as a finish.
        case Moved: return glm::distance(before.position, after.position) > 0.15f;
        case Turned: return engine::Angle(before.rotation, after.rotation) > 30;
        // Looks at the end state alone, and at x alone: the part must have shrunk to exactly zero.
        case Shrunk: return after.scale == 0;
        // Stands for Recoloured. The comparison is exact, so the smallest difference in one slot
        // is enough.
        default: return before.colors != after.colors;
    }
}

/// Stands before the task and works it, aiming at the point, until it and its finish are over.
void Work(test::PlayerStage& stage, Vec3 aim, float x) {
    stage.StandAt(stage.kBeforeOrigin + engine::kRight * x);
    stage.LookAt(aim);
    stage.Run(9);
}

TEST(RepairKinds, EveryTaskFinishesUnderALevelGazeAndShowsIt) {
    test::PlayerStage stage;
    for (const Finish& finish : kFinishes) {
        SCOPED_TRACE(finish.task);
        const engine::Scene& scene = stage.Load(fmt::format("[tasks/{}]", finish.task));
        const RepairItem& item = *scene.Root().GetComponentInChildren<RepairItem>();
        const engine::Object& part = *scene.Root().Find(finish.part);
        // Must be taken before the player comes near, since the work changes this very object.
        const Looks before(part);

        Work(stage, {0, 1.4f, 0}, 0.1f);

        EXPECT_TRUE(item.IsUsed);
        EXPECT_FALSE(item.task.empty());
        EXPECT_TRUE(Shows(finish.change, before, Looks(part)));
        // Comparing with an empty list, not checking for emptiness, makes a failure print the
        // errors themselves.
        EXPECT_EQ(stage.log.TakeErrors(), std::vector<std::string>());
        // The player steps away before the task is destroyed, and the references above are not
        // used after that.
        stage.StandAt(stage.kAway);
        item.GetObject().Destroy();
    }
}

constexpr float kStep = 0.3f;  // Lower, the player steps over a part.
constexpr float kHead = 1.6f;  // Higher, it passes over the player.

/// Whether a point of the floor plan lies within a solid that stops the player's body, or near enough.
bool IsHeld(Vec2 point, std::span<const engine::Bounds> solids) {
    // Example: a solid from -0.5 to 0.5 along x holds points between -0.58 and 0.58.
    constexpr float kSlack = 0.08f;  // Far less than what the player's body keeps between the eyes and a solid.
    return std::ranges::any_of(solids, [&](const engine::Bounds& solid) {
        // The point's y is the world's z, as the plan is seen from above. A solid counts if it
        // reaches into the band between step and head: one from 1.7 to 2 high is passed over, as
        // its bottom is not below 1.6.
        return solid.max.y > kStep && solid.min.y < kHead && point.x > solid.min.x - kSlack &&
               point.x < solid.max.x + kSlack && point.y > solid.min.z - kSlack && point.y < solid.max.z + kSlack;
    });
}

TEST(RepairKinds, EveryPartThatAPlayerWouldWalkIntoIsSolid) {
    test::PlayerStage stage;
    for (const Finish& finish : kFinishes) {
        SCOPED_TRACE(finish.task);
        const engine::Scene& scene = stage.Load(fmt::format("[tasks/{}]", finish.task));
        stage.Run(0.5f);
        std::vector<engine::Bounds> solids;
        for (const auto* collider : scene.Root().GetComponentsInChildren<engine::Collider>()) {
            // A trigger lets the player through, so it cannot hold a part.
            if (!collider->isTrigger) solids.push_back(collider->GetBounds());
        }
        for (const auto* part : scene.Root().GetComponentsInChildren<engine::Renderer>()) {
            // Counted per renderer, so a part that sticks out gives one failure with its number of
            // vertices, not a failure for each.
            int loose = 0;
            for (const engine::MeshPart& piece : part->GetMesh()->parts) {
                for (const engine::Vertex& vertex : piece.data.vertices) {
                    // The fourth component of 1 makes the matrix apply its translation too, giving
                    // the vertex in world space, where the bounds are.
                    const Vec3 point = part->GetTransform().Matrix() * engine::Vec4(vertex.position, 1);
                    if (point.y > kStep && point.y < kHead && !IsHeld({point.x, point.z}, solids)) ++loose;
                }
            }
            EXPECT_EQ(loose, 0) << part->GetObject().GetName() << " sticks out of the solids";
        }
        scene.Root().Children()[0]->Destroy();
        stage.Run(0.1f);
    }
}

TEST(RepairKinds, PaintFollowsTheBarAndComesBackWhenThePlayerLeaves) {
    test::PlayerStage stage;
    stage.Load("[{template: 'tasks/general#graffiti', RepairItemConfig: {activationDuration: 1.4}}]");
    // A reference, so the checks below read the tint as it is at that moment.
    const Color& tint = stage.Get<engine::Renderer>("Daub").tint;
    stage.StandAt(stage.kBeforeOrigin);
    stage.Run(0.8f);
    EXPECT_NEAR(tint.a, 1 - stage.Get<RepairItem>("graffiti").Progression(), 1e-4f);
    // Alpha below 0.6 means progress above 0.4, which keeps the check before it from passing on
    // paint that was not touched.
    EXPECT_LT(tint.a, 0.6f);

    stage.StandAt(stage.kAway);
    // No time is run after the player leaves, so the paint must be back by the time StandAt
    // returns.
    EXPECT_EQ(tint.a, 1);
}

TEST(RepairKinds, TheButtonAimedAtIsPressedOrElseTheNearer) {
    // The first aim rests on a button, the second is too low for either and leaves the choice to
    // distance.
    const std::pair<Vec3, const char*> cases[] = {{{-0.28f, 1.25f, 0.35f}, "Cold"}, {{-0.28f, 0.5f, 0.2f}, "Hot"}};
    for (const auto& [aim, lit] : cases) {
        // A fresh stage for each case, because a task already worked would keep the button of the
        // case before.
        test::PlayerStage stage;
        stage.Load("[tasks/aqua#buttons]");

        Work(stage, aim, 0.5f);

        for (const std::string_view text : {"Hot", "Cold"}) {
            EXPECT_EQ(stage.Get<engine::Renderer>(text).GetColor().a, text == lit ? 1 : 0) << lit;
        }
    }
}

TEST(RepairKinds, OnlyATileOfTheStashComesOffWhereverTheAimRests) {
    // Standing before the left tile; the nearest one comes off when the aim is on none.
    const std::tuple<const char*, Vec3, const char*> cases[] = {{"the right tile", {-0.46f, 1.32f, 0.2f}, "Right"},
                                                                {"the body", {0.46f, 0.5f, 0}, "Left"}};
    for (const auto& [where, aim, opened] : cases) {
        SCOPED_TRACE(where);
        test::PlayerStage stage;
        stage.Load("[tasks/aqua#stash]");

        Work(stage, aim, 0.46f);

        EXPECT_TRUE(stage.Get("stash/Solid").IsActive());
        for (const std::string_view tile : {"Left", "Middle", "Right"}) {
            // Compares two truths, so it fails both when the expected tile stays on and when
            // another comes off.
            EXPECT_EQ(stage.Get<engine::Transform>(fmt::format("stash/{}", tile)).LocalScale().x == 0, tile == opened)
                << tile;
        }
    }
}

TEST(RepairKinds, AStashFinishedByAimingAtAnotherTaskLeavesThatTaskWhole) {
    test::PlayerStage stage;
    stage.Load("[tasks/aqua#stash, {template: 'tasks/general#crate', position: [0, 0, 7]}]");

    // The gaze passes the stash and ends on the crate 7 away. The stash is still worked, by its
    // nearest tile, while the crate must keep its solid.
    Work(stage, {0, 0.6f, 7}, 0.5f);

    EXPECT_TRUE(stage.Get("crate/Solid").IsActive());
    EXPECT_EQ(stage.Get<engine::Transform>("stash/Left").LocalScale().x, 0);
}

}  // namespace
}  // namespace keyhole::mechanics
