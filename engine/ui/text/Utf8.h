#pragma once

#include <string_view>
#include <vector>

namespace engine::ui {

// The replacement character shown for bytes that are not valid UTF-8.
inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Decodes UTF-8 text into code points. Each malformed or truncated sequence becomes one replacement
// character, so bad input shows as a visible mark instead of losing the rest of the string.
std::vector<char32_t> DecodeUtf8(std::string_view text);
// The same into `codes`, replacing what it held and keeping its storage.
void DecodeUtf8(std::string_view text, std::vector<char32_t>& codes);

}  // namespace engine::ui
