/*
 * Checks how a texture stores colours, when its version number changes, and how a painter passed
 * to it is held back until the pixels are needed. The version is compared before and after each
 * step, since a change in it marks the texture for upload.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "engine/render/Texture.h"

namespace {

TEST(TextureTest, ColoursFromZeroToOneAreClampedPackedAndMarkTheTextureForUpload) {
    engine::Texture texture("paint", 3, 2);
    std::uint64_t version = texture.version();
    // A pixel is packed with red in the highest byte and alpha in the lowest, so 0.5 becomes 128,
    // or 0x80, in the second byte.
    texture.Fill({1.0f, 0.5f, 0.0f, 1.0f});
    EXPECT_NE(texture.version(), version);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(texture.GetPixel(x, y), 0xff8000ffu) << x << "," << y;

    version = texture.version();
    // Clamping turns 2 into ff and -1 into 00; 0.2 becomes 33 and 0.5 becomes 80.
    texture.SetPixel(1, 1, glm::vec4(2.0f, -1.0f, 0.2f, 0.5f));
    EXPECT_NE(texture.version(), version);
    EXPECT_EQ(texture.GetPixel(1, 1), 0xff003380u);
    EXPECT_EQ(texture.GetPixel(0, 1), 0xff8000ffu) << "the others keep the fill";
}

TEST(TextureTest, APainterRunsOnceWhenThePixelsAreFirstUsedAndPaintingIsNoChange) {
    const auto paintRed = [](int& runs) {
        return [&runs](engine::Texture& canvas) {
            ++runs;
            canvas.Fill({1.0f, 0.0f, 0.0f, 1.0f});
        };
    };
    struct FirstUse {
        const char* what;
        bool edits;
        std::function<std::uint32_t(engine::Texture&)> use;
    };
    // Each use reports pixel (1, 0) with red in the top byte. In the raw data that red is byte 4,
    // at four bytes a pixel.
    const FirstUse uses[] = {
        {"read a pixel", false, [](engine::Texture& t) { return t.GetPixel(1, 0); }},
        {"read the pixels", false, [](engine::Texture& t) { return std::uint32_t{t.pixels()[4]} << 24; }},
        {"set a pixel beside", true,
         [](engine::Texture& t) {
             t.SetPixel(0, 0, 0x00ff00ffu);
             return t.GetPixel(1, 0);
         }},
    };
    for (const FirstUse& use : uses) {
        SCOPED_TRACE(use.what);
        engine::Texture texture("board", 2, 2);
        texture.Fill({0.0f, 0.0f, 1.0f, 1.0f});
        int runs = 0;
        texture.PaintWhenFirstUsed(paintRed(runs));
        // Taken after the painter is set, so only the painting itself could change it.
        const std::uint64_t version = texture.version();
        EXPECT_EQ(runs, 0);

        EXPECT_EQ(use.use(texture) >> 24, 0xffu) << "the painting replaced the earlier fill";
        EXPECT_EQ(texture.GetPixel(1, 1), 0xff0000ffu);
        EXPECT_EQ(runs, 1);
        if (!use.edits) {
            EXPECT_EQ(texture.version(), version) << "painting alone needs no second upload";
        }
    }

    engine::Texture resized("board", 2, 2);
    int runs = 0;
    resized.PaintWhenFirstUsed(paintRed(runs));
    // Resizing drops the waiting painter.
    resized.Resize(3, 1);
    EXPECT_EQ(resized.GetPixel(2, 0), 0u) << "a resized texture starts blank";
    EXPECT_EQ(runs, 0);
}

}  // namespace
