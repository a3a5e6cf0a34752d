#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "crosspromo/records/KIV_Data.h"

// The JSON form of a settings file's record: an object keyed by the fields of KIV_Data and its members, in
// their order, with every key present and null where the file holds a null (a string, a list or a
// record; never a game-list entry, which is a value type).
namespace kiv::nrbf {

struct GraphForm {
    std::optional<nlohmann::ordered_json> graph;
    std::string error;  // names the key that is wrong; empty when graph holds a value
};

// The complete form of JSON given by a person or a tool: unknown keys are dropped, missing keys take the
// field's initial value, nulls stay, and a value of the wrong type is an error naming its key.
GraphForm NormaliseKivGraph(const nlohmann::ordered_json& json);

nlohmann::ordered_json ToKivGraph(const KIV_Data& data);

// Nulls become the field's initial value: "" for a string, an empty list, a new record.
KIV_Data FromKivGraph(const nlohmann::ordered_json& graph);

}  // namespace kiv::nrbf
