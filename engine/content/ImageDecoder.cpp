/*
 * Checks the data's length, then the picture's header, and only then has stb_image decode the
 * pixels, which are copied into a texture in reverse row order. Each refusal returns null with a
 * reason before a texture is made. stb_image is compiled privately into this unit, for PNG and
 * JPEG from memory.
 */
#include "engine/content/ImageDecoder.h"

#include <cstring>
#include <limits>

#include "engine/render/Texture.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {
// Large enough for any interface picture, small enough that a hostile header cannot ask for gigabytes.
constexpr int kMaxSide = 8192;

// Frees stb_image's buffer on every way out, including an exception while the texture is made;
// freeing null does nothing.
struct StbPixels {
    unsigned char* data = nullptr;
    ~StbPixels() { stbi_image_free(data); }
};
}  // namespace

std::unique_ptr<Texture> DecodeImage(std::string_view bytes, std::string name, std::string& failure) {
    // stb_image takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        failure = bytes.empty() ? "no data" : "file too large";
        return nullptr;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // Reads the dimensions without decoding, so an oversized picture is refused before its pixels
    // are allocated.
    if (!stbi_info_from_memory(data, size, &width, &height, &channels)) {
        failure = stbi_failure_reason();
        return nullptr;
    }
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        failure =
            "picture of " + std::to_string(width) + "x" + std::to_string(height) + " pixels is out of range";
        return nullptr;
    }
    // The 4 asks for four channels whatever the file holds; `channels` still gets the file's own
    // count.
    StbPixels pixels{stbi_load_from_memory(data, size, &width, &height, &channels, 4)};
    if (pixels.data == nullptr) {
        failure = stbi_failure_reason();
        return nullptr;
    }
    auto texture = std::make_unique<Texture>(std::move(name), width, height);
    std::vector<std::uint8_t>& out = texture->EditPixels();
    // At width 100 a row is 400 bytes; with height 3, file row 0 lands at byte 800 and row 2 at
    // byte 0.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // Files store the top row first; textures the bottom row.
    for (int y = 0; y < height; ++y)
        std::memcpy(out.data() + static_cast<std::size_t>(height - 1 - y) * row, pixels.data + y * row, row);
    return texture;
}

}  // namespace engine
