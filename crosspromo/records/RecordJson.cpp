/*
 * Fills a fresh record of the requested type from JSON text and returns either that record or the
 * reader's error, so a half-filled record never leaves here.
 */
#include "crosspromo/records/RecordJson.h"

#include <utility>

#include "crosspromo/records/KIV_Data.h"
#include "engine/json/JsonUtility.h"

namespace kiv {

template <class Record>
ParsedRecord<Record> ReadRecordJson(std::string_view text) {
    Record record{};
    const engine::JsonResult result = engine::FromJsonOverwrite(text, record);
    if (!result) return {std::nullopt, result.Error()};
    return {std::move(record), {}};
}

// The template body is visible only in this source file, so a record type needs its own line here
// or its callers fail to link.
template ParsedRecord<RemoteSettings_KIV> ReadRecordJson<RemoteSettings_KIV>(std::string_view);
template ParsedRecord<CreativeGroup> ReadRecordJson<CreativeGroup>(std::string_view);
template ParsedRecord<AppsList> ReadRecordJson<AppsList>(std::string_view);
template ParsedRecord<KIV_Data> ReadRecordJson<KIV_Data>(std::string_view);

}  // namespace kiv
