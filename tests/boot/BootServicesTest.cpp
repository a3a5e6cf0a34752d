/*
 * Exercises two boot services in a test world: the manager that loads templates and sprites by
 * address and caches them, and the one that ties the FPS counter and its button to a debug
 * setting. Loads are answered while the world steps, so the tests make a request, step, and then
 * look at what the callback received and at the manager's public maps. A cached address is the
 * exception and answers inside the call.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "boot/ContentLoadManager.h"
#include "boot/FPSManager.h"
#include "engine/content/AddressableContent.h"
#include "engine/loop/Engine.h"
#include "engine/render/Image.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilders.h"
#include "sdk/core/settings/GameConfig.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/TestWorld.h"

namespace {

// The content load manager over a content system of a small folder: a crate template and a 1x1 picture.
class ContentLoadManagerTest : public testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: `resources` needs the folder's
    // path and the engine's log, and the manager is a component living in the world.
    testing_support::TestWorld world;
    testing_support::TempDirectory assets;
    engine::Resources resources{assets.path(), world.engine().log()};
    boot::ContentLoadManager& manager = world.Create("Content").AddComponent<boot::ContentLoadManager>();
    // Counts the runs of the crate's template builder, so a test can tell a fresh build from a
    // reused one.
    int builds = 0;

    ContentLoadManagerTest() {
        resources.RegisterTemplate("Props/Crate", [this](engine::Scene& scene) -> engine::GameObject& {
            ++builds;
            return scene.CreateGameObject("Crate");
        });
        std::string failure;
        // The picture has to be on disk before a test asks for "Dot", whose catalogue entry points
        // at this file name.
        EXPECT_TRUE(engine::WritePng({1, 1, {10, 20, 30, 255}}, assets.path() / "dot.png", failure));
        engine::ContentCatalogue catalogue;
        catalogue.Add("Crate", {engine::ContentCatalogue::Kind::ObjectTemplate, "Props/Crate"});
        catalogue.Add("Dot", {engine::ContentCatalogue::Kind::Sprite, "dot.png"});
        engine::Engine& engine = world.engine();
        engine.services().Register(std::make_unique<engine::AddressableContent>(
            resources, engine.scenes(), engine.dispatcher(), engine.log(), std::move(catalogue)));
        world.Step();
    }

    // The service was built over `resources`, which is destroyed before the world. Removing the
    // service here ends it while the resources still exist.
    ~ContentLoadManagerTest() override { world.engine().services().Remove<engine::AddressableContent>(); }
};

TEST_F(ContentLoadManagerTest, ALoadedAddressIsCachedAndASecondLoadAnswersAtOnceWithTheSameTemplate) {
    engine::ObjectTemplateHandle first;
    manager.LoadObjectAsync("Crate", [&](engine::ObjectTemplateHandle handle) { first = std::move(handle); });
    // The first load does not answer inside the call; the callback runs during the next step.
    EXPECT_FALSE(first);
    world.Step();
    ASSERT_TRUE(first);
    ASSERT_EQ(manager.loadedObjects.count("Crate"), 1u);

    engine::ObjectTemplateHandle second;
    // There is no step between this call and the check, so the handle must arrive before the call
    // returns.
    manager.LoadObjectAsync("Crate",
                            [&](engine::ObjectTemplateHandle handle) { second = std::move(handle); });
    EXPECT_EQ(second, first) << "at once, from the cache";
    // A caller may load just to fill the cache and pass no callback.
    manager.LoadObjectAsync("Crate", nullptr);

    manager.ReleaseObject("Crate");
    // Releasing an address that was never loaded does nothing.
    manager.ReleaseObject("Never loaded");
    EXPECT_TRUE(manager.loadedObjects.empty());
}

TEST_F(ContentLoadManagerTest, SpritesAreCachedUntilReleasedAndAFailedLoadCachesNothing) {
    engine::SpriteHandle dot;
    manager.LoadSpriteAsync("Dot", [&](engine::SpriteHandle handle) { dot = std::move(handle); });
    // Steps until the sprite arrives instead of counting steps, as the test does not rely on how
    // many a picture takes.
    ASSERT_TRUE(world.StepUntil([&] { return dot != nullptr; }));
    // The pixel 10, 20, 30, 255 is 0A, 14, 1E, FF in hex, packed with red in the highest byte and
    // alpha in the lowest.
    EXPECT_EQ(dot->texture->GetPixel(0, 0), 0x0A141EFFu);
    EXPECT_EQ(manager.loadedSprites.count("Dot"), 1u);

    bool failed = false;
    // A failed load still calls back, with a null handle. `failed` starts out false, so the wait
    // below ends only once that call has come.
    manager.LoadSpriteAsync("Nowhere", [&](engine::SpriteHandle handle) { failed = handle == nullptr; });
    ASSERT_TRUE(world.StepUntil([&] { return failed; }));
    EXPECT_EQ(manager.loadedSprites.count("Nowhere"), 0u);

    // Puts a template beside the cached sprite so that ReleaseAll has something to clear in both
    // maps.
    manager.LoadObjectAsync("Crate", nullptr);
    world.Step();
    manager.ReleaseAll();
    EXPECT_TRUE(manager.loadedObjects.empty());
    EXPECT_TRUE(manager.loadedSprites.empty());
    EXPECT_EQ(dot->texture->width(), 1) << "a handle a caller holds stays valid";
}

TEST_F(ContentLoadManagerTest, EveryInstantiationBuildsAFreshObjectUnderItsParent) {
    engine::GameObject& parent = world.Create("Shelf");
    std::vector<engine::GameObject*> built;
    // Both requests are made before the single step below, so they are pending together and must
    // still give two separate objects.
    for (int i = 0; i < 2; ++i) {
        manager.InstantiateObjectAsync(
            "Crate", [&](engine::GameObject& object) { built.push_back(&object); }, &parent.transform());
    }
    world.Step();
    ASSERT_EQ(built.size(), 2u);
    EXPECT_NE(built[0], built[1]);
    EXPECT_EQ(built[1]->transform().parent(), &parent.transform());
    EXPECT_EQ(builds, 2);
    EXPECT_TRUE(manager.loadedObjects.empty()) << "instances are not cached";

    int calls = 0;
    // The callback takes a reference, so there is nothing to hand over for an unknown address and
    // it is not called. This differs from the load methods, which report failure with a null
    // handle.
    manager.InstantiateObjectAsync(
        "Nowhere", [&](engine::GameObject&) { ++calls; }, nullptr);
    world.Step(2);
    EXPECT_EQ(calls, 0);
}

TEST(FPSManagerTest, TheCounterAndItsButtonFollowTheDebugSettingAndTheButtonFlipsTheCounter) {
    testing_support::TestWorld world;
    VelmoraSDKSlim::GameConfig* config = VelmoraSDKSlim::GameConfig::Instance();
    ASSERT_NE(config, nullptr);
    engine::GameObject& canvas = world.Create("Overlay");
    engine::ui::Button& button = engine::ui::MakeButton(canvas.transform(), "Btn_FPS", "FPS");
    engine::GameObject& counter = world.Create("FPS", &canvas.transform());
    engine::GameObject& object = world.Create("FPSManager");
    // The object is inactive while the component is added and its fields are set, so the manager
    // first runs with both references in place.
    object.SetActive(false);
    auto& fps = object.AddComponent<boot::FPSManager>();
    fps.ToggleButton = &button;
    fps.FPSObject = &counter;
    object.SetActive(true);

    config->Debug.SetShowFPSCounter(false);
    world.Step();
    EXPECT_FALSE(button.gameObject().activeSelf());
    EXPECT_FALSE(counter.activeSelf());

    config->Debug.SetShowFPSCounter(true);
    world.Step();
    EXPECT_TRUE(button.gameObject().activeSelf());
    // The first press shows the counter, so turning the setting on brought back the button but
    // left the counter hidden.
    button.Press();
    EXPECT_TRUE(counter.activeSelf());
    button.Press();
    EXPECT_FALSE(counter.activeSelf());

    // The config is a single shared instance, so the setting is turned off again for tests that
    // run later in the same process.
    config->Debug.SetShowFPSCounter(false);
}

}  // namespace
