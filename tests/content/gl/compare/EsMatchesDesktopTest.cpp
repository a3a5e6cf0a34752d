#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Image.h"

// The pictures the OpenGL screen tests and the showcase screenshot drew on a desktop OpenGL context and on
// an OpenGL ES 3.0 one: the phone's path draws what the desktop's does. Both run on the same software
// rasteriser, so only rounding in the shaders' precision may tell them apart.

namespace {

namespace fs = std::filesystem;

// A channel this far off marks a pixel as different: more than rounding, less than a wrong colour.
constexpr int kChannelTolerance = 12;
// Edges may round to the other side here and there.
constexpr double kMostDifferentPixels = 0.002;

struct Difference {
    double differentFraction = 0.0;
    int largestChannel = 0;
};

Difference Compare(const engine::Image& a, const engine::Image& b) {
    Difference difference;
    std::size_t different = 0;
    for (std::size_t pixel = 0; pixel + 3 < a.rgba.size(); pixel += 4) {
        int largest = 0;
        for (std::size_t channel = 0; channel < 3; ++channel)
            largest =
                std::max(largest, std::abs(int(a.rgba[pixel + channel]) - int(b.rgba[pixel + channel])));
        difference.largestChannel = std::max(difference.largestChannel, largest);
        if (largest > kChannelTolerance) ++different;
    }
    difference.differentFraction = double(different) / double(a.rgba.size() / 4);
    return difference;
}

void ExpectSamePicture(const fs::path& desktop, const fs::path& es) {
    engine::Image a;
    engine::Image b;
    std::string failure;
    ASSERT_TRUE(engine::ReadPng(desktop, a, failure)) << failure;
    ASSERT_TRUE(engine::ReadPng(es, b, failure)) << failure;
    ASSERT_EQ(a.width, b.width) << es;
    ASSERT_EQ(a.height, b.height) << es;
    const Difference difference = Compare(a, b);
    EXPECT_LE(difference.differentFraction, kMostDifferentPixels)
        << es << " differs from " << desktop << " in " << difference.differentFraction * 100.0
        << "% of its pixels (largest channel difference " << difference.largestChannel << ")";
}

TEST(EsMatchesDesktopTest, ScreenTestPictures) {
    const fs::path desktop = LOCKUP_SCREENSHOT_DIR;
    for (const char* name : {"welcome.png", "settings.png", "level-completed-payout.png"})
        ExpectSamePicture(desktop / name, desktop / "es" / name);
}

TEST(EsMatchesDesktopTest, ShowcaseScreenshot) {
    const fs::path folder = LOCKUP_DEMO_SCREENSHOT_DIR;
    ExpectSamePicture(folder / "demo.png", folder / "demo-es.png");
}

}  // namespace
