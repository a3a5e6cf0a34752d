/*
 * Resolves the data folder, summarises its outboxes and prints the result as JSON indented by two
 * spaces.
 */
#include "app/outbox/OutboxCommand.h"

#include <ostream>

#include "app/runtime/DataDirectory.h"
#include "platform/outbox/OutboxSummary.h"

namespace app {

int RunOutboxCommand(const OutboxOptions& options, std::ostream& out) {
    out << platform::SummarizeOutboxes(ResolveDataDirectory(options.dataDirectory)).dump(2) << "\n";
    return 0;
}

}  // namespace app
