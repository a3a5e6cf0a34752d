#pragma once

#include <iosfwd>

#include "app/cli/CommandLine.h"

namespace app {

// `lockup outbox summary`: what each outside service's stand-in received and refused, as one JSON object.
// A data folder with no outboxes gives {}. Returns the exit status.
int RunOutboxCommand(const OutboxOptions& options, std::ostream& out);

}  // namespace app
