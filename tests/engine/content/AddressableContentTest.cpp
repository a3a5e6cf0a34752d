/*
 * Loads templates, instances and sprites by address and checks that results arrive only through
 * the dispatcher, on a later drain and never inside the request. The fixture writes real files to
 * a temporary folder, registers one template and maps addresses to them, some deliberately leading
 * nowhere. Template requests complete on the next drain, while sprites are decoded on another
 * thread and need repeated drains. The last test parses catalogue text on its own, without the
 * fixture.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "engine/content/AddressableContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/dispatch/MainThreadDispatcher.h"
#include "engine/log/Logger.h"
#include "engine/render/Image.h"
#include "engine/resources/Resources.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/TestWorld.h"

namespace {

// A content system over a folder of its own: a registered crate template, a 3x2 picture whose bottom-left
// pixel is red, a file that is not a picture, and a catalogue of addresses for them.
class AddressableContentTest : public testing::Test {
protected:
    testing_support::TestWorld world;
    testing_support::TempDirectory assets;
    // Declared before the log capture, the resources and the dispatcher, which are all constructed
    // with it.
    engine::Logger log;
    testing_support::LogCapture logs{log};
    engine::Resources resources{assets.path(), log};
    engine::MainThreadDispatcher dispatcher{log};
    // Optional because it can only be built once the constructor has filled the catalogue, and so
    // that a test can destroy it early. As the last member it is destroyed first, before the
    // resources, dispatcher and log it was given.
    std::optional<engine::AddressableContent> content;

    AddressableContentTest() {
        // The crate sits 1 above its origin, so a test can tell a kept local pose from one reset
        // to the parent's.
        resources.RegisterTemplate("Props/Crate", [](engine::Scene& scene) -> engine::GameObject& {
            engine::GameObject& crate = scene.CreateGameObject("Crate");
            crate.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
            return crate;
        });
        // 3 * 2 pixels of four bytes, all 255: opaque white.
        engine::Image picture{3, 2, std::vector<std::uint8_t>(3 * 2 * 4, 255)};
        // Row 0 is the bottom row: its first pixel red.
        picture.rgba[1] = picture.rgba[2] = 0;
        std::string failure;
        EXPECT_TRUE(engine::WritePng(picture, assets.path() / "logo.png", failure)) << failure;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a load can read it.
        std::ofstream(assets.path() / "broken.png") << "not a picture";

        engine::ContentCatalogue catalogue;
        catalogue.Add("Crate", {engine::ContentCatalogue::Kind::ObjectTemplate, "Props/Crate"});
        // No template is registered under this path, just as no file is written for "Missing"
        // below; both entries are accepted here and fail only when loaded.
        catalogue.Add("Ghost", {engine::ContentCatalogue::Kind::ObjectTemplate, "Props/Ghost"});
        catalogue.Add("Logo", {engine::ContentCatalogue::Kind::Sprite, "logo.png"});
        catalogue.Add("Broken", {engine::ContentCatalogue::Kind::Sprite, "broken.png"});
        catalogue.Add("Missing", {engine::ContentCatalogue::Kind::Sprite, "missing.png"});
        content.emplace(resources, world.engine().scenes(), dispatcher, log, std::move(catalogue));
    }

    // Drains the dispatcher as frames would until `done` holds; the decoding thread gets a generous bound.
    template <class Done>
    bool DrainUntil(Done done) {
        // Up to 2000 rounds with a sleep of 1 ms give the decoding thread at least about two
        // seconds. The condition is checked again after the drain, so success does not cost
        // another sleep.
        for (int frame = 0; frame < 2000 && !done(); ++frame) {
            dispatcher.Drain(frame / 60.0);
            if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
};

TEST_F(AddressableContentTest, ATemplateLoadCompletesOnALaterFrameWithTheTemplateOfTheAddress) {
    bool called = false;
    engine::ObjectTemplateHandle loaded;
    content->LoadObjectTemplateAsync("Crate", [&](engine::ObjectTemplateHandle handle) {
        called = true;
        loaded = std::move(handle);
    });
    EXPECT_FALSE(called) << "never within the call";
    // A single drain is enough, with no waiting for another thread.
    dispatcher.Drain(0.0);
    ASSERT_TRUE(called);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->path, "Props/Crate");
}

TEST_F(AddressableContentTest, AnInstanceIsBuiltUnderItsParentUnlessTheParentWentFirst) {
    engine::GameObject& shelf = world.Create("Shelf");
    shelf.transform().SetPosition({5.0f, 0.0f, 0.0f});
    engine::GameObject* built = nullptr;
    content->InstantiateAsync("Crate", &shelf.transform(), [&](engine::GameObject& object) { built = &object; });
    EXPECT_EQ(built, nullptr);
    dispatcher.Drain(0.0);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->transform().parent(), &shelf.transform());
    // The shelf's (5, 0, 0) plus the crate's local (0, 1, 0).
    EXPECT_EQ(built->transform().position(), glm::vec3(5.0f, 1.0f, 0.0f)) << "the template's local pose is kept";

    engine::GameObject& gone = world.Create("Gone");
    int calls = 0;
    content->InstantiateAsync("Crate", &gone.transform(), [&](engine::GameObject&) { ++calls; });
    // The parent goes between the request and the drain that would build the crate. By then its
    // transform no longer exists, so the request must end with a log line and without calling
    // back.
    world.scene().world().DestroyImmediate(gone);
    dispatcher.Drain(0.1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(logs.Contains("its parent is gone"));
}

TEST_F(AddressableContentTest, ASpriteIsDecodedFromItsImageFileWithTheBottomRowFirst) {
    engine::SpriteHandle loaded;
    content->LoadSpriteAsync("Logo", [&](engine::SpriteHandle handle) { loaded = std::move(handle); });
    // The decoded picture comes from another thread, so one drain might run too early.
    ASSERT_TRUE(DrainUntil([&] { return loaded != nullptr; }));
    ASSERT_NE(loaded->texture, nullptr);
    // The sprite points at the very texture that the same handle holds.
    EXPECT_EQ(loaded->sprite.texture, loaded->texture.get());
    EXPECT_EQ(loaded->texture->width(), 3);
    EXPECT_EQ(loaded->texture->height(), 2);
    // Red and alpha are full, green and blue are zero. The opposite corner is checked for white,
    // so a picture flipped upside down would fail here.
    EXPECT_EQ(loaded->texture->GetPixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(loaded->texture->GetPixel(2, 1), 0xFFFFFFFFu);
}

TEST_F(AddressableContentTest, FailedLoadsCompleteWithNothingAndSayWhy) {
    struct Case {
        const char* address;
        bool sprite;
        const char* logged;
    };
    // In order: an address not in the catalogue, a template never registered, a sprite asked for
    // as a template, a template asked for as a sprite, a file that does not exist, and a file that
    // exists but is no picture.
    const Case cases[] = {{"Nowhere", false, "No object template at content address 'Nowhere'"},
                          {"Ghost", false, "unknown template 'Props/Ghost'"},
                          {"Logo", false, "No object template"},
                          {"Crate", true, "No sprite at content address 'Crate'"},
                          {"Missing", true, "cannot read 'missing.png'"},
                          {"Broken", true, "Sprite 'Broken' cannot be decoded"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.address);
        // The callbacks capture these locals by reference, so each case waits for its completion
        // before they go out of scope.
        int calls = 0;
        bool empty = false;
        if (test.sprite) {
            content->LoadSpriteAsync(test.address, [&](engine::SpriteHandle handle) {
                ++calls;
                empty = handle == nullptr;
            });
        } else {
            content->LoadObjectTemplateAsync(test.address, [&](engine::ObjectTemplateHandle handle) {
                ++calls;
                empty = handle == nullptr;
            });
        }
        ASSERT_TRUE(DrainUntil([&] { return calls > 0; }));
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(empty);
        EXPECT_TRUE(logs.Contains(test.logged));
    }
}

TEST_F(AddressableContentTest, CompletionsStillDueWhenTheContentGoesAreDropped) {
    int calls = 0;
    content->LoadObjectTemplateAsync("Crate", [&](engine::ObjectTemplateHandle) { ++calls; });
    content->LoadSpriteAsync("Logo", [&](engine::SpriteHandle) { ++calls; });
    // Both requests are still pending here. The dispatcher outlives the content and is drained
    // five more times, so whatever was queued must notice that the content is gone.
    content.reset();
    for (int frame = 0; frame < 5; ++frame)
        dispatcher.Drain(frame);
    EXPECT_EQ(calls, 0);
}

TEST(ContentCatalogueTest, ReadsTemplatesAndSpritesAndReportsTheEntriesItCannotRead) {
    std::vector<std::string> errors;
    // Three entries are bad: an unknown kind, an empty path, and two kinds at once. Each yields
    // one error and is left out, while the two good ones remain.
    const engine::ContentCatalogue catalogue = engine::ContentCatalogue::Parse(
        R"({"addresses": {"Pickup": {"template": "MyVehicles/Pickup"}, "Logo": {"sprite": "boot/logo.png"},
            "Odd": {"sound": "a.wav"}, "Empty": {"sprite": ""}, "Both": {"sprite": "a", "template": "b"}}})",
        "content/test.json", errors);
    EXPECT_EQ(catalogue.size(), 2u);
    ASSERT_TRUE(catalogue.Find("Logo"));
    EXPECT_EQ(catalogue.Find("Logo")->kind, engine::ContentCatalogue::Kind::Sprite);
    EXPECT_EQ(catalogue.Find("Pickup")->path, "MyVehicles/Pickup");
    ASSERT_EQ(errors.size(), 3u);
    // Finding the prefix at position 0 means that each message starts with the source name and the
    // address at fault.
    for (const std::string& error : errors)
        EXPECT_EQ(error.rfind("content/test.json: address \"", 0), 0u) << error;

    errors.clear();
    // Text that is not valid JSON gives an empty catalogue and a single error rather than an
    // exception.
    EXPECT_EQ(engine::ContentCatalogue::Parse("[1, 2", "content/test.json", errors).size(), 0u);
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
