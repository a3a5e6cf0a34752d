#pragma once

#include <string>
#include <string_view>

namespace engine::net {

// Why a URL cannot be requested, or "" when it can: only http, https and file URLs are.
std::string RefusalOfScheme(std::string_view url);

}  // namespace engine::net
