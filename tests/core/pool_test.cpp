#include "app/types.h"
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
    const auto taken = out;
    EXPECT_EQ(taken[0], preloaded);
    EXPECT_EQ(taken[0]->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(taken[1]->Group(), "mark");

    PoolManager::Instance->ClearList(out);

    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(taken[1]->GetObject().IsActive());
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
    mark->OnPop();
    mark->Push();
    Step();

    EXPECT_EQ(Take(), mark);
    EXPECT_NE(Take(), mark);
}

TEST_F(Pool, CreatorsDestroyOrGiveBack) {
    DefaultObjectsCreator plain;
    for (IObjectCreator* creator : std::array<IObjectCreator*, 2>{&plain, &Get<PoolObjectsCreator>("Pool")}) {
        const Ref<engine::Object> made = &creator->Create(Template<>("pooled#mark"), nullptr);
        std::vector objects{made};
        creator->DeleteAll(objects);
        Step();
        EXPECT_TRUE(objects.empty());
        EXPECT_TRUE(creator == &plain ? !made : made->GetComponent<PoolObject>()->IsPushed());
    }
}

}  // namespace
}  // namespace keyhole::core
