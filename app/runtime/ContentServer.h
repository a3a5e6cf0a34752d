#pragma once

#include <optional>
#include <string>

namespace app {

// Points the cross-promotion service of the running engine at `url` (from --content-url) in place of the
// base URL its settings name; nothing changes without one.
void UseContentServer(const std::optional<std::string>& url);

}  // namespace app
