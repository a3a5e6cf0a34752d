#include "engine/json/JsonText.h"

namespace engine {

std::string DumpJsonText(const nlohmann::json& json) {
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool IsValidUtf8(std::string_view text) {
    // The strict writer is the library's own UTF-8 check: it throws exactly when the replacing one would
    // have to replace something.
    try {
        (void)nlohmann::json(std::string(text)).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

}  // namespace engine
