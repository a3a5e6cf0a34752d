// Any bytes as a settings file. The reader must refuse or accept without fault, and whatever it accepts
// must write back into a file that reads as the same record, both as the graph and as the service's record.
#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzCheck.h"
#include "crosspromo/nrbf/KivGraphForm.h"
#include "crosspromo/nrbf/KivGraphReader.h"
#include "crosspromo/nrbf/KivGraphWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kiv::nrbf;
    const GraphReadResult read = ReadKivGraph(std::span(data, size));
    LOCKUP_FUZZ_CHECK(read.graph.has_value() == read.error.empty());
    if (!read.graph) return 0;

    const GraphWriteResult written = WriteKivGraph(*read.graph);
    LOCKUP_FUZZ_CHECK(written.error.empty());
    const GraphReadResult reread = ReadKivGraph(written.bytes);
    LOCKUP_FUZZ_CHECK(reread.graph && *reread.graph == *read.graph);
    LOCKUP_FUZZ_CHECK(WriteKivGraph(*reread.graph).bytes == written.bytes);

    const kiv::KIV_Data record = FromKivGraph(*read.graph);
    const GraphWriteResult recordWritten = WriteKivGraph(ToKivGraph(record));
    LOCKUP_FUZZ_CHECK(recordWritten.error.empty());
    const GraphReadResult recordRead = ReadKivGraph(recordWritten.bytes);
    LOCKUP_FUZZ_CHECK(recordRead.graph &&
                      FromKivGraph(*recordRead.graph) == FromKivGraph(ToKivGraph(record)));
    return 0;
}
