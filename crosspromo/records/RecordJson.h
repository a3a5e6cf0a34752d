#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kiv {

// A record read from a content-server file, or the reason it could not be.
template <class Record>
struct ParsedRecord {
    std::optional<Record> record;
    std::string error;  // empty when record holds a value
};

// Reads one of the service's JSON files into a fresh record: object keys map to field names, unknown keys
// are ignored, missing keys keep the field's initial value, and a value of the wrong type fails with a
// message naming the key ("gameList[1].quantityVideo: expected an integer, got a string"). Defined for
// RemoteSettings_KIV, CreativeGroup, AppsList and KIV_Data.
template <class Record>
ParsedRecord<Record> ReadRecordJson(std::string_view text);

}  // namespace kiv
