#pragma once

#include <iosfwd>

#include "app/cli/CommandLine.h"

namespace app {

// `lockup kiv dump FILE` prints the record a cross-promotion settings file holds as JSON keyed by the
// record's field names, null where the file holds a null; a file it cannot read exits with 1 and the
// reason. `lockup kiv write FILE` writes such a file from that JSON on standard input (keys it does not
// know are ignored, missing ones take their initial values); JSON that is not JSON or has a value of the
// wrong type exits with kExitBadArguments and writes nothing. Returns the exit status.
int RunKivCommand(const KivOptions& options, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace app
