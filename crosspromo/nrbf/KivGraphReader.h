#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

namespace kiv::nrbf {

struct GraphReadResult {
    // The record as its JSON form: keys as the fields, in order, with null where the file holds a null.
    std::optional<nlohmann::ordered_json> graph;
    std::string error;  // why the file is unreadable; empty when graph holds a value
};

// Reads a settings file that .NET's binary serializer wrote for a KIV_Data record. The bytes are untrusted:
// only the service's classes are accepted, every length and count is bounded, references resolve along
// the record's own shape (so they cannot loop), and anything else makes the file unreadable, with the
// reason and the byte where reading stopped.
GraphReadResult ReadKivGraph(std::span<const std::uint8_t> bytes);

}  // namespace kiv::nrbf
