/*
 * Covers the general helpers of Utils: store links, quitting, removal of null entries from
 * containers, small type helpers and the building of objects from resource paths. Tests that touch
 * the engine create a TestWorld first and then read the effects back from it, such as opened URLs,
 * log lines or the quitting flag. The others work on plain local values.
 */
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "sdk/core/gamestate/eGameLoopDebugType.h"
#include "sdk/core/utils/Utils.h"
#include "tests/support/TestWorld.h"

using testing::ElementsAre;
using testing_support::TestWorld;
using VelmoraSDKSlim::Utils;

namespace {

TEST(UtilsTest, StoreLinksOpenOnlyForAnId) {
    TestWorld world;
    EXPECT_EQ(Utils::GetUrlStore("abc", "ignored"), "market://details?id=abc");
    // Only the first argument supplies the id; the second is not used in its place when the first
    // is empty.
    EXPECT_EQ(Utils::GetUrlStore("", "123"), "");

    Utils::OpenUrlStore("", "123");
    Utils::OpenCrossPromoUrlStore("", "123");
    EXPECT_TRUE(world.openedUrls().empty());
    // An empty id is an ordinary case that passes silently, without even a log line.
    EXPECT_TRUE(world.logs().Lines().empty());

    Utils::OpenUrlStore("com.velmora.lockup", "");
    Utils::OpenCrossPromoUrlStore("com.velmora.other", "");
    EXPECT_THAT(world.openedUrls(), ElementsAre("market://details?id=com.velmora.lockup",
                                                "market://details?id=com.velmora.other"));
}

TEST(UtilsTest, QuitApplicationAsksTheLoopToStop) {
    TestWorld world;
    Utils::QuitApplication();
    EXPECT_TRUE(world.engine().application().isQuitting());
}

TEST(UtilsTest, ClearNullInListKeepsTheOrderOfTheRest) {
    int a = 1;
    int b = 2;
    std::vector<int*> pointers{&a, nullptr, &b, nullptr};
    Utils::ClearNullInList(pointers);
    EXPECT_THAT(pointers, ElementsAre(&a, &b));

    TestWorld world;
    engine::GameObject& kept = world.Create("Kept");
    engine::GameObject& gone = world.Create("Gone");
    // The list will hold a reference to a destroyed object, a live one and a null one. The first
    // and the last both count as null, so one entry remains.
    std::vector<engine::Ref<engine::GameObject>> refs{&gone, &kept, nullptr};
    // The immediate form is used so that the reference is already dead when the list is cleared,
    // without a step in between.
    world.engine().world().DestroyImmediate(gone);
    Utils::ClearNullInList(refs);
    ASSERT_EQ(refs.size(), 1u);
    EXPECT_EQ(refs.front().Get(), &kept);
}

TEST(UtilsTest, DictionaryHelpers) {
    std::map<std::string, std::shared_ptr<int>> values{
        {"a", std::make_shared<int>(1)}, {"b", nullptr}, {"c", std::make_shared<int>(3)}};
    Utils::ClearNullInDic(values);
    EXPECT_EQ(values.size(), 2u);
    EXPECT_FALSE(values.contains("b"));

    // An absent map is created and a filled one is emptied, so both end as an existing map with no
    // entries.
    std::optional<std::map<int, int>> absent;
    Utils::InitAndClearDic(absent);
    ASSERT_TRUE(absent.has_value());
    EXPECT_TRUE(absent->empty());
    std::optional<std::map<int, int>> filled{{{1, 2}}};
    Utils::InitAndClearDic(filled);
    EXPECT_TRUE(filled->empty());
}

TEST(UtilsTest, SmallTypeHelpers) {
    EXPECT_EQ(Utils::GetEnumLength<VelmoraSDKSlim::Debugging::eGameLoopDebugType>(), 7u);
    // TestBody is the function that the TEST macro wraps around this code, so the name reported
    // has to be the caller's and not that of the helper.
    EXPECT_THAT(Utils::GetFuncName(), testing::HasSubstr("TestBody"));
    bool flag = false;
    Utils::ToggleBool(flag);
    EXPECT_TRUE(flag);
}

TEST(UtilsTest, InstantiateResourcesObjectBuildsTheNamedTemplate) {
    TestWorld world;
    // The template is a function that builds its object in the scene it is handed. The check on
    // scene() below shows that this is the world's scene.
    world.engine().resources().RegisterTemplate(
        "Props/Crate",
        [](engine::Scene& scene) -> engine::GameObject& { return scene.CreateGameObject("Crate"); });
    VelmoraSDKSlim::ResourcesObject crate;
    crate.SetPath("Props/Crate");
    engine::GameObject* created = Utils::InstantiateResourcesObject(crate);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->name(), "Crate");
    EXPECT_EQ(&created->scene(), &world.scene());

    // Nothing is registered under this path, so the result is null and the log names the path.
    crate.SetPath("Props/Missing");
    EXPECT_EQ(Utils::InstantiateResourcesObject(crate), nullptr);
    EXPECT_TRUE(world.logs().Contains("Props/Missing"));
}

}  // namespace
