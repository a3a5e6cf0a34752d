#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;

// Sorted by key, and searchable with a std::string_view.
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;
using PreferenceKeySet = std::set<std::string, std::less<>>;

}  // namespace engine
