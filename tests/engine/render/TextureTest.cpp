#include <gtest/gtest.h>

#include <cstdint>

#include "engine/render/Texture.h"

namespace {

TEST(TextureTest, ColoursFromZeroToOneAreClampedPackedAndMarkTheTextureForUpload) {
    engine::Texture texture("paint", 3, 2);
    std::uint64_t version = texture.version();
    texture.Fill({1.0f, 0.5f, 0.0f, 1.0f});
    EXPECT_NE(texture.version(), version);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(texture.GetPixel(x, y), 0xff8000ffu) << x << "," << y;

    version = texture.version();
    texture.SetPixel(1, 1, glm::vec4(2.0f, -1.0f, 0.2f, 0.5f));
    EXPECT_NE(texture.version(), version);
    EXPECT_EQ(texture.GetPixel(1, 1), 0xff003380u);
    EXPECT_EQ(texture.GetPixel(0, 1), 0xff8000ffu) << "the others keep the fill";
}

}  // namespace
