#pragma once

#include <iosfwd>

#include "app/cli/CommandLine.h"

namespace app {

// `lockup prefs dump | get KEY | clear`: inspects the preference store of a data folder as JSON. A folder
// with no store yet reads as empty and is left as it is. Returns the exit status (1 when `get` finds no key).
int RunPrefsCommand(const PrefsOptions& options, std::ostream& out);

}  // namespace app
