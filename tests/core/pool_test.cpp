/*
 * Takes objects from PoolManager, pushes them back and checks which instance comes out next. Idle
 * objects wait in groups named after their template, and PopOrCreate makes a new one when a group
 * has none to give. Effects return by themselves when they have played, and object creators are
 * compared by whether they destroy or give back.
 */
#include "app/types.h"
#include "core/pool/pool_effect.h"
#include "core/pool/pool_manager.h"
#include "core/unwired/object_creators.h"
#include "support/test_world.h"

namespace keyhole::core {
namespace {

class Pool : public testing::Test, protected test::TestWorld {
protected:
    using TestWorld::Run;

    Pool() : TestWorld(app::GameTypes()) {
        world.GetContent().Put("templates/pooled.yaml", R"(
mark: {PoolObject: {}}
puff: {PoolEffect: {}, ParticleSystem: {duration: 0.5}}
)");
        // One mark is preloaded, so the first Take of a mark reuses it and a second one has to
        // create.
        Load("[{name: Pool, PoolManager: {preloadObjects: [pooled#mark]}, PoolObjectsCreator: {}}, {name: Floor}]");
    }

    template <class T = PoolObject>
    T* Take(std::string_view name = "pooled#mark") {
        return PoolManager::Instance->PopOrCreate(Template<T>(name), {1, 2, 3}, {}, &Get<engine::Transform>("Floor"));
    }
};

TEST_F(Pool, ReusesIdleObjectsOldestFirstBeforeMakingMore) {
    const PoolObject* preloaded = &Get<PoolObject>("Pool/mark");
    std::vector<Ref<PoolObject>> out{Take(), Take()};
    // A copy, because ClearList empties the list it is given.
    const auto taken = out;
    EXPECT_EQ(taken[0], preloaded);
    EXPECT_EQ(taken[0]->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(taken[1]->Group(), "mark");

    PoolManager::Instance->ClearList(out);

    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(taken[1]->GetObject().IsActive());
    // Both are idle again and come out in the order in which they were pushed.
    EXPECT_EQ(Take(), taken[0]);
    EXPECT_EQ(Take(), taken[1]);
}

TEST_F(Pool, AGroupHoldsAnObjectOnceAndSkipsDestroyedOnes) {
    PoolObject* gone = Take();
    PoolObject* mark = Take();
    gone->Push();
    gone->GetObject().Destroy();
    mark->Push();
    mark->Push();
    // Marks the object as popped without taking it out of its group, so the push that follows
    // meets an entry that is already there.
    mark->OnPop();
    mark->Push();
    Step();

    EXPECT_EQ(Take(), mark);
    // Had the repeated pushes entered it twice, the same object would be handed out again here.
    EXPECT_NE(Take(), mark);
}

TEST_F(Pool, APopOfTheWrongTypeLeavesTheIdleObjectInThePool) {
    PoolObject* mark = Take();
    mark->Push();

    // The group's idle object is no PoolEffect. It must stay where it is, as the next Pop shows by
    // returning it.
    EXPECT_EQ(PoolManager::Instance->Pop<PoolEffect>("mark"), nullptr);
    EXPECT_EQ(PoolManager::Instance->Pop("mark"), mark);
    // Pop on an empty group gives null, where PopOrCreate would make an object.
    EXPECT_EQ(PoolManager::Instance->Pop("mark"), nullptr);
}

TEST_F(Pool, AnEffectShownAgainFromThePoolComesOutAndGoesBackByItself) {
    auto* puff = Take<PoolEffect>("pooled#puff");
    // Longer than the particle system's 0.5 seconds, so the effect has ended and pushed itself.
    Run(0.6f);
    ASSERT_TRUE(puff->IsPushed());

    puff->Show();
    EXPECT_FALSE(puff->IsPushed());
    EXPECT_TRUE(puff->GetObject().IsActive());
    // Showing an idle effect also takes it out of its group; otherwise it would be handed to a
    // second user while playing.
    EXPECT_NE(Take<PoolEffect>("pooled#puff"), puff);

    Run(0.6f);
    EXPECT_TRUE(puff->IsPushed());
    EXPECT_FALSE(puff->GetObject().IsActive());
    // Both effects have ended by now, and puff, which was shown first, is handed out first.
    EXPECT_EQ(Take<PoolEffect>("pooled#puff"), puff);
}

TEST_F(Pool, CreatorsDestroyOrGiveBack) {
    DefaultObjectsCreator plain;
    for (IObjectCreator* creator : std::array<IObjectCreator*, 2>{&plain, &Get<PoolObjectsCreator>("Pool")}) {
        const Ref<engine::Object> made = &creator->Create(Template<>("pooled#mark"), nullptr);
        std::vector objects{made};
        creator->DeleteAll(objects);
        Step();
        EXPECT_TRUE(objects.empty());
        // The reference turns empty when its object is destroyed, whereas the pooled object lives
        // on, pushed.
        EXPECT_TRUE(creator == &plain ? !made : made->GetComponent<PoolObject>()->IsPushed());
    }
}

}  // namespace
}  // namespace keyhole::core
