// Any text as each of the four JSON records, and as the settings record that `lockup kiv write` takes.
// Reading must succeed or fail with a message, and a settings record it accepts must survive the binary file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "FuzzCheck.h"
#include "crosspromo/nrbf/KivGraphForm.h"
#include "crosspromo/nrbf/KivGraphReader.h"
#include "crosspromo/nrbf/KivGraphWriter.h"
#include "crosspromo/records/KIV_Data.h"
#include "crosspromo/records/RecordJson.h"

namespace {

template <class Record>
void ReadAs(std::string_view text) {
    const kiv::ParsedRecord<Record> parsed = kiv::ReadRecordJson<Record>(text);
    LOCKUP_FUZZ_CHECK(parsed.record.has_value() == parsed.error.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadAs<kiv::RemoteSettings_KIV>(text);
    ReadAs<kiv::CreativeGroup>(text);
    ReadAs<kiv::AppsList>(text);
    ReadAs<kiv::KIV_Data>(text);

    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded()) return 0;
    const kiv::nrbf::GraphForm form = kiv::nrbf::NormaliseKivGraph(json);
    LOCKUP_FUZZ_CHECK(form.graph.has_value() == form.error.empty());
    if (!form.graph) return 0;
    const kiv::nrbf::GraphWriteResult written = kiv::nrbf::WriteKivGraph(*form.graph);
    LOCKUP_FUZZ_CHECK(written.error.empty());
    const kiv::nrbf::GraphReadResult read = kiv::nrbf::ReadKivGraph(written.bytes);
    LOCKUP_FUZZ_CHECK(read.graph && *read.graph == *form.graph);
    return 0;
}
