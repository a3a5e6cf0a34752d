#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kiv::nrbf {

struct GraphWriteResult {
    std::vector<std::uint8_t> bytes;
    std::string error;  // empty on success
};

// Writes a KIV_Data record, given as its JSON form (see KivGraphForm.h), as .NET's binary serializer
// does: the same records, object ids, library, list layout and null runs, so .NET reads the file back as
// the same record.
GraphWriteResult WriteKivGraph(const nlohmann::ordered_json& graph);

}  // namespace kiv::nrbf
