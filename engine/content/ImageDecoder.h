#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Texture;

// Decodes PNG or JPEG bytes into a texture named `name` (rows flipped so row 0 is the bottom one). Null,
// with the reason in `failure`, for bytes that are not a picture. Safe on any thread.
std::unique_ptr<Texture> DecodeImage(std::string_view bytes, std::string name, std::string& failure);

}  // namespace engine
