/*
 * Converts between bottom-first RGBA8 pixels and PNG files, whose rows run top first, by copying
 * whole rows in reverse order. The stb encoder and decoder are compiled into this translation unit
 * with internal linkage, so their symbols cannot clash with another unit's copy. Both file
 * functions set the failure text only when they return false.
 */
#include "engine/render/Image.h"

#include <cstring>
#include <memory>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace engine {

// At four bytes a pixel, (1, 1) in an image 2 wide starts at byte (1 * 2 + 1) * 4 = 12. Only width
// and height are checked, so `rgba` must hold as many pixels as they promise.
std::uint32_t Image::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return (std::uint32_t{rgba[at]} << 24) | (std::uint32_t{rgba[at + 1]} << 16) |
           (std::uint32_t{rgba[at + 2]} << 8) | std::uint32_t{rgba[at + 3]};
}

bool WritePng(const Image& image, const std::filesystem::path& path, std::string& failure) {
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    // The copy below reads rowBytes * height bytes, so a shorter array would be read past its end.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != rowBytes * static_cast<std::size_t>(image.height)) {
        failure = "the image is empty or its pixels do not match its size";
        return false;
    }
    // With 3 rows, row 0 lands in row 2, row 1 stays and row 2 lands in row 0.
    std::vector<std::uint8_t> topFirst(image.rgba.size());
    for (int row = 0; row < image.height; ++row) {
        std::memcpy(topFirst.data() + static_cast<std::size_t>(image.height - 1 - row) * rowBytes,
                    image.rgba.data() + static_cast<std::size_t>(row) * rowBytes, rowBytes);
    }
    if (stbi_write_png(path.string().c_str(), image.width, image.height, 4, topFirst.data(),
                       static_cast<int>(rowBytes)) == 0) {
        failure = "cannot write " + path.string();
        return false;
    }
    return true;
}

bool ReadPng(const std::filesystem::path& path, Image& image, std::string& failure) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 makes stb expand to RGBA whatever the file holds; `channels` receives the file's
    // own count and is not used for sizes.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load(path.string().c_str(), &width, &height, &channels, 4), stbi_image_free);
    // The image is first touched after this check, so a failed read leaves its old contents.
    if (!pixels) {
        failure = "cannot read " + path.string() + ": " + stbi_failure_reason();
        return false;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    image.width = width;
    image.height = height;
    image.rgba.resize(rowBytes * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(height - 1 - row) * rowBytes,
                    pixels.get() + static_cast<std::size_t>(row) * rowBytes, rowBytes);
    }
    return true;
}

}  // namespace engine
