/*
 * Merges two JSON files into one object and answers typed lookups by dotted path. Load parses each
 * file through ReadObject, lays the override over the shipped values and hands the result to the
 * constructor. The getters share one pattern: Find walks to the node, a missing node gives the
 * fallback silently, and a node of the wrong type gives it after WarnMistyped. No method changes
 * the tree after construction.
 */
#include "platform/services/ServicesSettings.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

namespace platform {

namespace {
// The object read from the file, or nothing (with a warning) when it is malformed. `required` files warn
// when missing too.
std::optional<nlohmann::json> ReadObject(const std::filesystem::path& file, bool required,
                                         engine::Logger& log) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (required) {
            log.Warning("Services settings file " + file.string() +
                        " is missing; the service stand-ins use their built-in defaults");
        }
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The false argument turns off exceptions, so malformed or empty text comes back as a
    // discarded value for the next check to catch.
    nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        log.Warning("Services settings file " + file.string() + " is not a JSON object and is ignored; " +
                    (required ? "the service stand-ins use their built-in defaults"
                              : "the shipped settings and the built-in defaults stay in force"));
        return std::nullopt;
    }
    return parsed;
}
}  // namespace

// A value that is not an object becomes an empty object, so each lookup then gives its fallback.
ServicesSettings::ServicesSettings(nlohmann::json values, engine::Logger* log)
    : m_Values(values.is_object() ? std::move(values) : nlohmann::json::object()), m_Log(log) {}

// The logger must outlive the returned settings, which keep a pointer to it. A null in the
// override file deletes the shipped key, so its getter then gives the fallback.
ServicesSettings ServicesSettings::Load(const std::filesystem::path& shippedFile,
                                        const std::filesystem::path& overrideFile, engine::Logger& log) {
    nlohmann::json values = ReadObject(shippedFile, true, log).value_or(nlohmann::json::object());
    // Objects merge key by key; any other value replaces the shipped one whole.
    if (auto overrides = ReadObject(overrideFile, false, log)) values.merge_patch(*overrides);
    return ServicesSettings(std::move(values), &log);
}

// For "a.b" the first pass looks up "a" in the root and the second looks up "b" in that node. A
// step into anything but an object, such as a number or a list, gives null. The pointer leads into
// m_Values, so it must not outlive this object.
const nlohmann::json* ServicesSettings::Find(std::string_view path) const {
    const nlohmann::json* node = &m_Values;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t dot = path.find('.', start);
        const std::string key(
            path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (!node->is_object()) return nullptr;
        const auto found = node->find(key);
        if (found == node->end()) return nullptr;
        node = &*found;
        if (dot == std::string_view::npos) return node;
        start = dot + 1;
    }
    return nullptr;
}

void ServicesSettings::WarnMistyped(std::string_view path, std::string_view expected) const {
    if (m_Log != nullptr) {
        m_Log->Warning("Services setting '" + std::string(path) + "' should be " + std::string(expected) +
                       "; the default is used");
    }
}

bool ServicesSettings::Bool(std::string_view path, bool fallback) const {
    const nlohmann::json* value = Find(path);
    if (value == nullptr) return fallback;
    if (!value->is_boolean()) {
        WarnMistyped(path, "true or false");
        return fallback;
    }
    return value->get<bool>();
}

double ServicesSettings::Number(std::string_view path, double fallback) const {
    const nlohmann::json* value = Find(path);
    if (value == nullptr) return fallback;
    // Whole numbers pass too, so 3 reads as 3.0.
    if (!value->is_number() || !std::isfinite(value->get<double>())) {
        WarnMistyped(path, "a number");
        return fallback;
    }
    return value->get<double>();
}

int ServicesSettings::Integer(std::string_view path, int fallback) const {
    const nlohmann::json* value = Find(path);
    if (value == nullptr) return fallback;
    // 5.0 is stored as a floating-point value and is refused; so is 3000000000, which is above the
    // int maximum of 2147483647.
    if (!value->is_number_integer() || value->get<long long>() < std::numeric_limits<int>::min() ||
        value->get<long long>() > std::numeric_limits<int>::max()) {
        WarnMistyped(path, "a whole number");
        return fallback;
    }
    return value->get<int>();
}

std::string ServicesSettings::String(std::string_view path, std::string_view fallback) const {
    const nlohmann::json* value = Find(path);
    if (value == nullptr) return std::string(fallback);
    if (!value->is_string()) {
        WarnMistyped(path, "a text");
        return std::string(fallback);
    }
    return value->get<std::string>();
}

std::vector<std::string> ServicesSettings::Strings(std::string_view path) const {
    std::vector<std::string> strings;
    const nlohmann::json* value = Find(path);
    if (value == nullptr) return strings;
    if (!value->is_array()) {
        WarnMistyped(path, "a list of texts");
        return strings;
    }
    // Entries of another type are skipped without a warning: ["a", 3, "b"] gives "a" and "b".
    for (const auto& entry : *value) {
        if (entry.is_string()) strings.push_back(entry.get<std::string>());
    }
    return strings;
}

}  // namespace platform
