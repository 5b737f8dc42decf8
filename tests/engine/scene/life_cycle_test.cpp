/*
 * Checks the order in which objects, scenes, services and events come to life, call each other and
 * end. Most tests load objects from YAML with a Probe on them, step the world and compare the
 * words the probes wrote down; TakeHeard also empties that list, so each comparison covers only
 * what happened since the last. The services write to the same list, which shows their place among
 * the hooks. The event tests need no world and count or spell out the calls themselves.
 */
#include "engine/scene/probe.h"
#include "engine/services/installer.h"

namespace keyhole::test {
namespace {

using LifeCycle = ProbeTest;

TEST_F(LifeCycle, HooksRunInOrderAndCreationWaitsForTheFirstActivation) {
    Load("[{name: A, Probe: {}, children: [{name: B, active: false, Probe: {}}]}]");
    // B is inactive, so not even its creation hook has run.
    EXPECT_EQ(Probe::TakeHeard(), "A.created A.enabled");
    Step();
    EXPECT_EQ(Probe::TakeHeard(), "A.start A.frame A.late");

    Get("B").SetActive(true);
    Get("A").SetActive(false);
    Get("A").SetActive(true);
    // Activation takes effect inside the call, parent before child. Only the start hook waits for
    // a step, and A, having started already, does not start again.
    EXPECT_EQ(Probe::TakeHeard(), "B.created B.enabled A.disabled B.disabled A.enabled B.enabled");
    Step();
    EXPECT_EQ(Probe::TakeHeard(), "B.start A.frame B.frame A.late B.late");
}

TEST_F(LifeCycle, AnObjectMayDestroyItselfAndOthersFromAHook) {
    Load("[{name: A, Probe: {other: B}}, {name: B, Probe: {}}]");
    const Ref<Probe> first = &Get<Probe>("A");
    const Ref<Probe> second = first->other;
    // The action captures the two references by reference, so they have to outlive the step that
    // runs it.
    first->during["frame"] = [&] {
        second->GetObject().Destroy();
        first->GetObject().Destroy();
    };
    Probe::heard.clear();

    Step();

    // Destroying disables at once, which is why B.frame is missing, but both destroyed hooks wait
    // until A's own hook has returned.
    EXPECT_EQ(Probe::TakeHeard(), "A.start B.start A.frame B.disabled A.disabled B.destroyed A.destroyed");
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
}

TEST_F(LifeCycle, UsingANoneIsALoggedErrorAndTheFrameGoesOn) {
    Load("[{name: A, Probe: {}}, {name: B, Probe: {}}]");
    Probe& faulty = Get<Probe>("A");
    // Going through the empty reference raises the error, after A.frame was written down. It ends
    // this one hook: A.late and B's hooks still run.
    faulty.during["frame"] = [&] { faulty.other->number = 1; };

    Step();

    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{"Probe on A: used a missing Probe"});
    EXPECT_TRUE(Probe::TakeHeard().ends_with("A.frame B.frame A.late B.late"));
}

TEST_F(LifeCycle, ScenesLoadAndUnloadOnALaterFrameAndAnnounceItBeforeTheStartHooks) {
    Put("scenes/Room.yaml", "objects: [{name: A, Probe: {}}]");
    auto& scenes = world.GetScenes();
    const int objectsBefore = engine::Object::Count();
    const auto loaded = scenes.Loaded.Subscribe([](engine::Scene& scene) { Probe::heard.push_back(scene.GetName()); });

    const auto missing = scenes.Load("Nowhere");
    // Asked for after the scene that does not exist, so this also shows that a failed load does
    // not hold up the next.
    scenes.Load("Room");
    EXPECT_EQ(scenes.Find("Room"), nullptr);
    Step();
    EXPECT_TRUE(missing->failed);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    EXPECT_EQ(Probe::TakeHeard(), "A.created A.enabled Room A.start A.frame A.late");

    scenes.Unload("Room");
    Step();
    EXPECT_EQ(Probe::TakeHeard(), "A.disabled A.destroyed");
    // The same count as before the load means that unloading left no object behind.
    EXPECT_EQ(engine::Object::Count(), objectsBefore);
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldPose) {
    Load("[{name: A, position: [1, 0, 0], rotation: 90, scale: 2}, {name: B, position: [1, 0, -4]}]");
    auto& child = Get<engine::Transform>("B");
    auto& parent = Get<engine::Transform>("A");

    child.SetParent(&parent);
    // The offset (0, 0, -4), turned back by 90 degrees about y, is (4, 0, 0), and halved by the
    // scale (2, 0, 0). The child's own rotation becomes 0 - 90, read as 270.
    EXPECT_NEAR(glm::distance(child.LocalPosition(), Vec3(2, 0, 0)), 0, 1e-5);
    EXPECT_NEAR(child.LocalEulerAngles().y, 270, 1e-3);

    parent.SetLocalRotation({});
    // With the parent unrotated the child lies at 1 + 2 * 2 = 5 along x.
    EXPECT_NEAR(glm::distance(child.Position(), Vec3(5, 0, 0)), 0, 1e-5);
}

struct Pong;

// Ping and Pong each want the other, so neither can be complete when it is made; both must exist
// before either is injected.
struct Ping {
    void Inject(engine::Injector& inject) { inject(pong); }
    void Initialize() { Probe::heard.emplace_back("Ping.initialize"); }
    void Dispose() { Probe::heard.emplace_back("Ping.dispose"); }
    Pong* pong = nullptr;
};

struct Pong {
    void Inject(engine::Injector& inject) { inject(ping); }
    // Pong starts first, so finding itself in ping->pong proves that Ping was injected before any
    // Initialize ran.
    void Initialize() { Probe::heard.emplace_back(ping && ping->pong == this ? "Pong.initialize" : "Pong.unwired"); }
    Ping* ping = nullptr;
};

struct Client : engine::Component {
    void Inject(engine::Injector& inject) override { inject(ping); }
    Ping* ping = nullptr;
};

struct PingInstaller : engine::Installer {
    void InstallBindings(engine::Container& container) override {
        container.Single<Pong>();
        container.Single<Ping>();
    }
};

TEST(Services, AreInjectedEverywhereBeforeTheyStartAndOutliveTheLastDisabling) {
    {
        TestWorld test;
        test.types.Add<Probe, Client, PingInstaller>();
        Probe::heard.clear();
        test.Load("[{name: A, Probe: {}}, {name: Idle, active: false, Client: {}}, {PingInstaller: {}}]");
        // Idle is inactive and its component has not been created in the hook sense, yet it has
        // its service.
        EXPECT_EQ(test.Get<Client>("Idle").ping, test.world.Services().Find<Ping>());
    }
    // The world ended with the block above, and the static list outlives it. Ping is disposed
    // between A.disabled and A.destroyed, so a disabling hook can still use services and a
    // destroying one cannot.
    EXPECT_EQ(Probe::TakeHeard(),
              "A.created A.enabled Pong.initialize Ping.initialize A.disabled Ping.dispose A.destroyed");
}

TEST(Events, ListenersMayChangeOrDestroyTheEventThatIsBeingRaised) {
    auto event = std::make_unique<Event<int>>();
    std::string heard;
    Subscription removed, added;
    const auto first = event->Subscribe([&](int round) {
        heard += 'a';
        removed.Dispose();
        if (round == 1) added = event->Subscribe([&](int) { heard += 'c'; });
        if (round == 3) event.reset();
    });
    removed = event->Subscribe([&](int) { heard += 'b'; });

    for (const int round : {1, 2, 3}) event->Raise(round);

    // Round 1 gives a: b is removed before its turn and c, added during the raise, waits. Round 2
    // gives a and c. Round 3 gives a alone, because the event is gone before c's turn.
    EXPECT_EQ(heard, "aaca");
}

TEST(Events, AMethodListensOnceAndNoLongerThanItsOwner) {
    struct Owner : engine::Referable {
        explicit Owner(int& counter) : calls(counter) {}
        void Count() { ++calls; }
        // The counter lives outside the owner so that it can still be read once the owner is gone.
        int& calls;
    };
    int calls = 0;
    Event<float> event;
    auto owner = std::make_unique<Owner>(calls);
    event.Add(owner.get(), &Owner::Count);
    // Adding the same method of the same owner again has no effect; otherwise the first raise
    // would count 2.
    event.Add(owner.get(), &Owner::Count);

    event.Raise(0);
    owner.reset();
    event.Raise(0);

    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace keyhole::test
