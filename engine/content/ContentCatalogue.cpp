/*
 * Turns JSON text into a map from address to kind and path, and looks addresses up in it. A bad
 * entry adds a message to the caller's list and is skipped, so one mistake leaves the other
 * addresses usable.
 */
#include "engine/content/ContentCatalogue.h"

#include <nlohmann/json.hpp>

namespace engine {

ContentCatalogue ContentCatalogue::Parse(std::string_view json, std::string_view file,
                                         std::vector<std::string>& errors) {
    ContentCatalogue catalogue;
    // With exceptions turned off, malformed text gives a discarded value, which the check below
    // reports like a missing object.
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    const auto addresses = parsed.is_object() ? parsed.find("addresses") : parsed.end();
    if (parsed.is_discarded() || !parsed.is_object() || addresses == parsed.end() ||
        !addresses->is_object()) {
        errors.push_back(std::string(file) + ": expected an object \"addresses\"");
        return catalogue;
    }
    for (const auto& [address, entry] : addresses->items()) {
        const auto problem = [&](const std::string& what) {
            errors.push_back(std::string(file) + ": address \"" + address + "\": " + what);
        };
        // An entry with both "template" and "sprite" has size 2 and is refused, as its kind would
        // be ambiguous.
        if (!entry.is_object() || entry.size() != 1) {
            problem("expected one of \"template\" or \"sprite\"");
            continue;
        }
        const auto only = entry.begin();
        const std::string kind = only.key();
        if (!only->is_string() || only->get<std::string>().empty()) {
            problem("the path must be a non-empty string");
            continue;
        }
        if (kind == "template") {
            catalogue.Add(address, {Kind::ObjectTemplate, only->get<std::string>()});
        } else if (kind == "sprite") {
            catalogue.Add(address, {Kind::Sprite, only->get<std::string>()});
        } else {
            problem("unknown kind \"" + kind + "\"");
        }
    }
    return catalogue;
}

void ContentCatalogue::Add(std::string address, Entry entry) {
    // Adding an address again replaces its earlier entry.
    m_Entries.insert_or_assign(std::move(address), std::move(entry));
}

std::optional<ContentCatalogue::Entry> ContentCatalogue::Find(std::string_view address) const {
    const auto found = m_Entries.find(address);
    if (found == m_Entries.end()) return std::nullopt;
    // Returned as a copy, so the result does not depend on the catalogue staying unchanged.
    return found->second;
}

}  // namespace engine
