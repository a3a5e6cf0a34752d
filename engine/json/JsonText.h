#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// JSON text for output files and the console. A string that is not valid UTF-8 has no JSON form: its bad
// bytes are written as U+FFFD instead of aborting the write (and with it the process).
std::string DumpJsonText(const nlohmann::json& json);

bool IsValidUtf8(std::string_view text);

}  // namespace engine
