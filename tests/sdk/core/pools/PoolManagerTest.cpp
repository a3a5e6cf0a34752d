/*
 * Exercises an object pool that moves objects between an available and an active list per pool
 * type. The fixture registers a coin template, and the tests then follow objects from creation
 * under a holder, through Dequeue and Queue, to a full reset. Definitions have to be in place
 * before the manager's creation step runs, so the tests set them inside a deferred-creation
 * section.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/core/pools/PoolManager.h"
#include "tests/support/TestWorld.h"

using VelmoraSDKSlim::ePoolType;
using VelmoraSDKSlim::PoolManager;

namespace {

struct Coin : engine::Component {};

class PoolManagerTest : public testing::Test {
protected:
    PoolManagerTest() {
        // The pool finds its prefab by this path, so the definitions below must use the same
        // string.
        world.engine().resources().RegisterTemplate(
            "Test/Coin", [](engine::Scene& scene) -> engine::GameObject& {
                engine::GameObject& coin = scene.CreateGameObject("Coin");
                coin.AddComponent<Coin>();
                return coin;
            });
    }

    // A pool manager whose definitions are set before it is created, as a scene carries them.
    PoolManager& MakePool(std::string templatePath, int initialQuantity) {
        engine::World& engineWorld = world.engine().world();
        // Without the deferral, AddComponent would run the manager's creation step before the
        // definition on the following lines exists, and no initial objects would be built.
        engineWorld.BeginDeferredCreation();
        auto& pools = world.Create("PoolManager").AddComponent<PoolManager>();
        pools.PoolItemsDefinition[ePoolType::CoinUI] = {false, std::move(templatePath), {}, initialQuantity};
        // The creation step runs here, so the returned manager already has its holders and initial
        // objects.
        engineWorld.EndDeferredCreation();
        return pools;
    }

    // Names come in child order, which lets the tests check both the numbering and the order of
    // creation.
    static std::vector<std::string> ChildNames(const engine::Transform& parent) {
        std::vector<std::string> names;
        for (const engine::Transform* child : parent.Children())
            names.push_back(child->gameObject().name());
        return names;
    }

    testing_support::TestWorld world;
};

TEST_F(PoolManagerTest, BuildsItsHoldersAndInitialObjectsAtCreation) {
    PoolManager& pools = MakePool("Test/Coin", 5);
    ASSERT_TRUE(pools.PoolHolder);
    EXPECT_EQ(pools.PoolHolder->gameObject().name(), "Pool Holder");
    EXPECT_EQ(pools.PoolHolder->parent(), &pools.transform());
    engine::Transform* holder = pools.PoolHolder->Find("CoinUI");
    ASSERT_NE(holder, nullptr);
    // The initial objects are numbered from 0 in creation order and, as checked below, start
    // inactive.
    EXPECT_THAT(ChildNames(*holder), testing::ElementsAre("CoinUI Pool 0", "CoinUI Pool 1", "CoinUI Pool 2",
                                                          "CoinUI Pool 3", "CoinUI Pool 4"));
    for (const engine::Transform* coin : holder->Children())
        EXPECT_FALSE(coin->gameObject().activeSelf());
}

TEST_F(PoolManagerTest, HandsOutTheLastPooledFirstThenGrows) {
    PoolManager& pools = MakePool("Test/Coin", 5);
    std::vector<std::string> names;
    // Five objects are pooled and six are requested, so the last request finds the pool empty and
    // must instantiate one.
    for (int i = 0; i < 6; ++i) {
        engine::GameObject* coin = pools.Dequeue(ePoolType::CoinUI, {1.0f, 2.0f, 3.0f});
        ASSERT_NE(coin, nullptr);
        EXPECT_TRUE(coin->activeSelf());
        EXPECT_EQ(coin->transform().position(), glm::vec3(1.0f, 2.0f, 3.0f));
        names.push_back(coin->name());
    }
    // Objects leave from the back of the list, 4 down to 0. The sixth was created on demand and
    // has no number after "Pool ".
    EXPECT_THAT(names, testing::ElementsAre("CoinUI Pool 4", "CoinUI Pool 3", "CoinUI Pool 2",
                                            "CoinUI Pool 1", "CoinUI Pool 0", "CoinUI Pool "));
    // The object made on demand is tracked as active like the pooled ones, which is what lets a
    // reset collect it.
    EXPECT_EQ(pools.ActiveObjects[ePoolType::CoinUI].List.size(), 6u);
}

TEST_F(PoolManagerTest, ReturningTwiceChangesNothingMore) {
    PoolManager& pools = MakePool("Test/Coin", 1);
    engine::GameObject* coin = pools.Dequeue(ePoolType::CoinUI);
    ASSERT_NE(coin, nullptr);
    pools.Queue(ePoolType::CoinUI, *coin);
    // A repeated return must not list the coin twice; otherwise two later Dequeue calls could hand
    // out the same object.
    pools.Queue(ePoolType::CoinUI, *coin);
    EXPECT_EQ(pools.AvailableObjects[ePoolType::CoinUI].List.size(), 1u);
    EXPECT_TRUE(pools.ActiveObjects[ePoolType::CoinUI].List.empty());
}

TEST_F(PoolManagerTest, ResetTakesEverythingBackToTheOrigin) {
    PoolManager& pools = MakePool("Test/Coin", 2);
    engine::GameObject& stray = world.Create("Elsewhere");
    // The pool holds two, so the third coin is created on demand. All three are moved to a
    // position and a parent that the reset has to undo.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* coin = pools.Dequeue(ePoolType::CoinUI, {5.0f, 5.0f, 0.0f});
        coin->transform().SetParent(&stray.transform());
    }
    pools.OnCoreLoop_Reset();
    EXPECT_TRUE(pools.ActiveObjects[ePoolType::CoinUI].List.empty());
    // The pool has grown from 2 to 3, because the extra coin stays in it after the reset.
    ASSERT_EQ(pools.AvailableObjects[ePoolType::CoinUI].List.size(), 3u);
    for (const auto& coin : pools.AvailableObjects[ePoolType::CoinUI].List) {
        EXPECT_FALSE(coin->activeSelf());
        EXPECT_EQ(coin->transform().position(), glm::vec3(0.0f));
        EXPECT_EQ(coin->transform().parent(), pools.PoolHolderType[ePoolType::CoinUI].Get());
    }
}

TEST_F(PoolManagerTest, AnEmptyPoolWithoutTemplateGivesNothing) {
    // Three initial objects are asked for, but with an empty template path there is nothing to
    // build them from.
    PoolManager& pools = MakePool("", 3);
    EXPECT_EQ(pools.Dequeue(ePoolType::CoinUI), nullptr);
    EXPECT_EQ(pools.Dequeue(ePoolType::Enenmy), nullptr) << "a type with no pool at all";
}

TEST_F(PoolManagerTest, HoldersSavedWithTheSceneAreReused) {
    engine::World& engineWorld = world.engine().world();
    engineWorld.BeginDeferredCreation();
    engine::GameObject& object = world.Create("PoolManager");
    auto& pools = object.AddComponent<PoolManager>();
    // The quantity of 9 differs from the two saved children on purpose: a count of 2 afterwards
    // shows that no initial objects were added to the saved ones.
    pools.PoolItemsDefinition[ePoolType::CoinUI] = {false, "Test/Coin", {}, 9};
    engine::GameObject& holderRoot = world.Create("Pool Holder", &object.transform());
    engine::GameObject& holder = world.Create("CoinUI", &holderRoot.transform());
    world.Create("CoinUI Pool 0", &holder.transform()).SetActive(false);
    world.Create("CoinUI Pool 1", &holder.transform()).SetActive(false);
    // This reference is what marks the holders as already built, so it must be set before creation
    // runs.
    pools.PoolHolder = &holderRoot.transform();
    engineWorld.EndDeferredCreation();

    EXPECT_EQ(pools.AvailableObjects[ePoolType::CoinUI].List.size(), 2u) << "rebuilt from the saved holders";
    // Saved children are listed in child order, so the last one is handed out first, as with a
    // freshly built pool.
    EXPECT_EQ(pools.Dequeue(ePoolType::CoinUI)->name(), "CoinUI Pool 1");
}

}  // namespace
