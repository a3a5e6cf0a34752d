#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/video/VideoModule.h"

using engine::video::LoadVideoModule;

namespace {

// A module that cannot be used is refused with a reason that names what went wrong, so the player's error
// says why no video plays.
TEST(VideoModuleTest, UnusableModuleIsRefusedWithItsReason) {
    const std::filesystem::path notLibrary =
        std::filesystem::path(testing::TempDir()) / "lockup-not-a-module.so";
    std::ofstream(notLibrary) << "not a shared object\n";
    struct Case {
        std::string file;
        std::string reason;
    };
    const Case cases[] = {
        {"/nonexistent/liblockup_video.so", "cannot be loaded (/nonexistent/liblockup_video.so"},
        {notLibrary.string(), "cannot be loaded (" + notLibrary.string()},
        // A real shared library without the module's entry.
        {"libm.so.6", "libm.so.6 has no lockup_video_open"},
    };
    for (const Case& c : cases) {
        std::string failure;
        EXPECT_EQ(LoadVideoModule(c.file, failure), nullptr) << c.file;
        EXPECT_NE(failure.find(c.reason), std::string::npos) << c.file << ": " << failure;
    }
    std::filesystem::remove(notLibrary);
}

// The tests live outside the game's folder: the built module is found through their run path, by its full
// path, which holds under a sanitizer that wraps dlopen too.
TEST(VideoModuleTest, BuiltModuleIsFoundThroughTheRunPath) {
    const std::string found = engine::video::FindVideoModule();
    ASSERT_FALSE(found.empty());
    std::string failure;
    EXPECT_NE(LoadVideoModule(found, failure), nullptr) << failure;
}

}  // namespace
