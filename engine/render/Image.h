#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// RGBA8 pixels read back from the GPU. Row 0 is the bottom row, as on the screen and in textures.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // 0xRRGGBBAA, as Texture::GetPixel; 0 outside the image.
    std::uint32_t Pixel(int x, int y) const;
};

// Writes a PNG (top row first, as image files are). Returns false with the reason in `failure`.
bool WritePng(const Image& image, const std::filesystem::path& path, std::string& failure);
// Reads a PNG as RGBA8, bottom row first. Returns false with the reason in `failure`.
bool ReadPng(const std::filesystem::path& path, Image& image, std::string& failure);

}  // namespace engine
