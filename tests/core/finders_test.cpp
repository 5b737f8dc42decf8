/*
 * Loads one small scene around the origin and asks pickers, overlaps, radius and view searches and
 * casts which Mark they come back with. The finders collect colliders, and a pick place then
 * decides where, starting from a collider, the Mark is looked up. Results are turned into a string
 * of object names, so one comparison checks what was found, how often and in which order.
 */
#include "core/finders/cast_finders.h"
#include "core/finders/in_radius_finder.h"
#include "core/finders/in_view_finder.h"
#include "core/finders/overlap_finder.h"
#include "support/test_world.h"

namespace keyhole::core {
namespace {

struct Mark : engine::Component {};

std::string Names(const std::vector<Mark*>& marks) {
    std::string names;
    // A null result shows as "-", which keeps its place in the string.
    for (const Mark* mark : marks) names += mark ? mark->GetName() : "-";
    return names;
}

/// A, with two colliders, straight ahead; B and C as near, to the right and 45 degrees off; a bare wall behind.
struct Finders : testing::Test, test::TestWorld {
    Finders() {
        types.Add<Mark>();
        Load(R"(
- {name: Eye}
- {name: A, position: [0, 0, 4], Mark: {}, Rigidbody: {isKinematic: true}, children: [{name: Part, SphereCollider: {}}, {SphereCollider: {radius: 0.2}}]}
- {name: B, tag: Obstacle, position: [4, 0, 0], Mark: {}, SphereCollider: {}}
- {name: C, position: [3, 0, 3], Mark: {}, SphereCollider: {}}
- {name: Wall, position: [0, 0, -3], BoxCollider: {}}
)");
    }

    // Looks upwards from the collider, itself included: A's colliders sit on its children, while B
    // and C carry Mark and collider on one object.
    template <class Finder>
    Finder Preset() {
        Finder finder;
        finder.pickPlace = PickPlace::Parent;
        return finder;
    }
};

TEST_F(Finders, ThePickerLooksWhereItIsTold) {
    using enum PickPlace;
    const auto pick = [this](const char* name, PickPlace place) {
        return ComponentPicker::GetComponent<Mark>(Get<engine::Collider>(name), place);
    };
    // Part has no Mark of its own, so Self finds nothing, while its parent and its rigidbody both
    // lead to A. B has no rigidbody to go through, but a search of the children begins with B
    // itself.
    EXPECT_EQ(Names({pick("Part", Self), pick("Part", Parent), pick("Part", AttachedRigidbody),
                     pick("B", AttachedRigidbody), pick("B", Children)}),
              "-AA-B");
    // A carries both a Rigidbody and a Mark, yet gives nothing here because it is passed as an
    // object and not as a collider.
    EXPECT_FALSE(ComponentPicker::GetComponent<Mark>(Get("A"), AttachedRigidbody));
}

TEST_F(Finders, OverlapsPickInColliderOrder) {
    SphereOverlapFinder sphere;
    sphere.radius = 5;
    sphere.settings.pickPlace = PickPlace::Parent;
    // A comes twice, once for each of its colliders; the wall is in reach too but has no Mark.
    EXPECT_EQ(Names(sphere.Find<Mark>({})), "AABC");
    EXPECT_EQ(Names(sphere.Find<Mark>({}, [](Mark& mark) { return mark.GetName() != "A"; })), "BC");

    auto radius = Preset<InRadiusFinder>();
    radius.radius = 5;
    // A and B are both 4 away and A wins. With A left out B follows, and a radius of 1, passed in
    // place of the field's 5, reaches nobody.
    EXPECT_EQ(
        Names({radius.FindNearest<Mark>({}), radius.FindFirst({}, &Get<Mark>("A")), radius.FindNearest<Mark>({}, 1)}),
        "AB-");
    EXPECT_EQ(Names(radius.FindAllWithTag<Mark>({}, 5, "Obstacle")), "B");

    auto view = Preset<InViewFinder>();
    view.radius = 5;
    EXPECT_EQ(Names(view.FindAll<Mark>(Get<engine::Transform>("Eye"))), "AAC");
    Get<engine::Transform>("Eye").SetEulerAngles({0, -1, 0});
    // Turning the eye by one degree to the left puts C 46 degrees off, just outside the view that
    // held it at 45.
    EXPECT_FALSE(view.IsInView(Get<engine::Transform>("C"), Get<engine::Transform>("Eye")));
    EXPECT_EQ(Names({view.FindWithClosestAngle<Mark>({}, engine::kRight)}), "B");
}

TEST_F(Finders, CastsPickWhatTheyHit) {
    auto ray = Preset<RaycastFinder>();
    ray.distance = 5;
    Vec3 point;
    EXPECT_EQ(Names({ray.Find<Mark>({}, Get<engine::Transform>("C")), ray.Find<Mark>({}, -engine::kForward),
                     ray.Find<Mark>({}, engine::kRight, point)}),
              "C-B");
    // The ray stops on the surface of B's sphere, half a unit before its centre at 4.
    EXPECT_NEAR(point.x, 3.5f, 1e-3f);

    auto sphere = Preset<SphereCastFinder>();
    sphere.distance = 5;
    sphere.radius = 0.8f;
    // Starts out non-null to show that a hit on the bare wall, which counts as success, clears it.
    Mark* found = &Get<Mark>("A");
    EXPECT_TRUE(sphere.TryFind({}, -engine::kForward, found));
    EXPECT_FALSE(found);
    // Both spheres lie 0.5 to the side of the path. B is touched after more than 6 units, so the
    // 10 given here has to replace the field's 5.
    EXPECT_EQ(Names(sphere.FindAllSorted<Mark>({3.5f, 0, 8}, -engine::kForward, 10)), "CB");
}

}  // namespace
}  // namespace keyhole::core
