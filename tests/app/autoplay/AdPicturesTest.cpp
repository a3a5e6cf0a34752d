#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/autoplay/AdPictures.h"
#include "tests/support/TestWorld.h"

namespace {

// What is asked for while the game is covered as the frames pass: a picture once a thing has been on screen
// for a moment, one per showing, numbered by kind.
TEST(AdPicturesTest, OnePictureEachTimeSomethingCoversTheGameForAMomentNumberedByKind) {
    testing_support::TestWorld world({.frameSeconds = 0.1});
    const std::filesystem::path folder = world.dataDirectory() / "pictures";
    app::autoplay::AdPictures pictures(world.engine(), folder);
    // Frame by frame: what covers the game.
    std::vector<std::string> covering;
    for (const auto& [what, frames] : std::vector<std::pair<std::string, int>>{
             {"", 1}, {"ad-preview", 5}, {"", 1}, {"ad-break", 5}, {"ad-preview", 5}}) {
        covering.insert(covering.end(), frames, what);
    }
    std::vector<std::string> asked;
    for (const std::string& what : covering) {
        world.Step();
        if (const std::optional<std::filesystem::path> file = pictures.Update(what)) {
            EXPECT_EQ(file->parent_path(), folder);
            asked.push_back(file->filename().string());
        }
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"ad-preview-1.png", "ad-break-1.png", "ad-preview-2.png"}));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

// A notice gone again before its moment is over leaves no picture.
TEST(AdPicturesTest, AFlashTooShortToDrawIsNotPictured) {
    testing_support::TestWorld world({.frameSeconds = 0.1});
    app::autoplay::AdPictures pictures(world.engine(), world.dataDirectory() / "pictures");
    for (const char* what : {"ad-break", "ad-break", "", "ad-break", ""}) {
        world.Step();
        EXPECT_FALSE(pictures.Update(what)) << what;
    }
}

}  // namespace
