/*
 * Checks how YAML texts become objects and assets. Each test puts its texts under content paths,
 * loads them, and reads the resulting components by name or by reference. Mistakes in a scene are
 * read from the log, and each must leave the object count as it was.
 */
#include "engine/scene/probe.h"

namespace keyhole::test {
namespace {

using Content = ProbeTest;

TEST_F(Content, TemplatesNestTakeParametersAndOverridesAndKeepTheirReferencesInside) {
    // The bare $watts still serves as a number, while the quoted form is filled in as text.
    Put("templates/parts.yaml", R"(
bulb: {name: Bulb, Probe: {number: 1, text: plain}}
lamp:
  params: {watts: 40}
  Probe: {other: Bulb, number: $watts, text: "${watts} W"}
  children: ["#bulb"]
)");
    Load(R"(
- {name: Left, template: parts#lamp}
- {name: Right, template: parts#lamp, with: {watts: 60}, override: {Bulb: {Probe: {number: 2}}}}
)");

    const Probe& left = Get<Probe>("Left");
    const Probe& right = Get<Probe>("Right");
    EXPECT_EQ(left.number, 40);
    EXPECT_EQ(right.text, "60 W");
    // Both lamps have a child called Bulb, so the name must be looked up within each copy.
    EXPECT_EQ(left.other, &Get<Probe>("Left/Bulb"));
    EXPECT_EQ(right.other->number, 2);
    EXPECT_EQ(right.other->text, "plain");
    // The override given to Right must not reach the template that Left shares.
    EXPECT_EQ(left.other->number, 1);
}

TEST_F(Content, EachCopyOfATemplateIsItsOwnAndThePrototypeStaysInert) {
    Put("templates/lamp.yaml", "{Probe: {other: Bulb, number: 7}, children: [{name: Bulb, Probe: {}}]}");
    const Template<Probe> lamp("lamp");

    EXPECT_EQ(lamp->number, 7);
    EXPECT_EQ(Probe::TakeHeard(), "");

    const Probe* first = lamp.Instantiate({1, 2, 3}, {});
    const Probe* second = lamp.Instantiate();
    // The bulb has no position of its own, so it stands where its copied parent was put.
    EXPECT_EQ(first->other->GetTransform().Position(), Vec3(1, 2, 3));
    EXPECT_EQ(second->other->GetObject().Parent(), &second->GetObject());
    EXPECT_EQ(second->GetName(), "lamp");
}

TEST_F(Content, AMistakeIsOneErrorWithItsPlaceAndLeavesNothingBehind) {
    Put("templates/loop.yaml", "children: [loop]");
    // Each text follows two fixed lines, so it starts on the third line of its scene; only a text
    // with a break of its own can fail on the fourth.
    const std::pair<const char*, const char*> cases[] = {
        {"  Probe: {number: [1}", ".yaml:3: "},
        {"  Prob: {}", ".yaml:3: there is no component \"Prob\""},
        {"  Probe:\n    numbr: 1", ".yaml:4: Probe has no field \"numbr\""},
        {"  Probe: {number: 1.5}", ".yaml:3: expected a whole number for \"number\", not \"1.5\""},
        {"  Probe: {other: Nobody}", ".yaml:3: there is no object \"Nobody\""},
        {"  Probe: {other: B}\n- name: B", ".yaml:3: \"B\" has no Probe"},
        {"  Probe: {spawn: nothing}", ".yaml:3: there is no file content/templates/nothing.yaml"},
        {"  name: again", ".yaml:3: the key \"name\" is there twice"},
        {"  position: [1, 2]", ".yaml:3: expected 3 numbers"},
        {"  layer: Upper", ".yaml:3: there is no layer \"Upper\""},
        {"  colour: red", ".yaml:3: an object has no property \"colour\""},
        {"  override: {Nobody: {}}", ".yaml:3: there is no \"Nobody\" to override"},
        {"  template: loop", "content/templates/loop.yaml:1: the template \"loop\" includes itself"},
    };
    const int objectsBefore = engine::Object::Count();
    for (int number = 0; const auto& [text, expected] : cases) {
        const std::string name = "bad-" + std::to_string(++number);
        Put("scenes/" + name + ".yaml", std::string("objects:\n- name: A\n") + text);

        world.GetScenes().Load(name);
        Step();

        const auto errors = log.TakeErrors();
        // This has to stop the test, since errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_NE(errors[0].find(expected), std::string::npos) << errors[0];
        EXPECT_EQ(engine::Object::Count(), objectsBefore);
        EXPECT_EQ(Probe::TakeHeard(), "");
    }
}

// A small asset type: Fields names the keys that may be written, and next lets one asset refer to
// another.
struct Paint {
    void Fields(engine::FieldVisitor& field) {
        field("color", color);
        field("ease", ease);
        field("next", next);
    }
    Color color;
    Ease ease{};
    Asset<Paint> next;
};

TEST_F(Content, AssetsAreSharedInheritAndMayNameEachOther) {
    // The two name each other, so a reference must be able to point at an asset that is still
    // being loaded. Amber takes from red only what it does not write itself, here the ease.
    Put("paints.yaml", R"(
red: {color: FF000080, ease: EaseInSine, next: "#amber"}
amber: {base: "#red", color: amber, next: "#red"}
)");

    const Paint& red = world.GetContent().Load<Paint>("paints#red");

    EXPECT_EQ(red.color, Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(red.next->color, Color::FromHex(0xFFB53D));
    EXPECT_EQ(red.next->ease, Ease::EaseInSine);
    // Comparing addresses shows that the circle closes on the same asset, not on a second copy.
    EXPECT_EQ(red.next->next, &red);
}

}  // namespace
}  // namespace keyhole::test
