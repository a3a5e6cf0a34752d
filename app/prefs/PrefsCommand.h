#pragma once

#include <iosfwd>

#include "app/cli/CommandLine.h"

namespace app {

// `lockup prefs dump | get KEY | clear`: inspects the preference store of a data folder as JSON. `dump` and
// `get` only read (also beside a running game, and from a read-only folder); a folder with no store yet reads
// as empty. `clear` needs the folder to itself. Returns the exit status: 1 when `get` finds no key or the
// store cannot be read, kExitDataDirectoryInUse when a game holds the folder.
int RunPrefsCommand(const PrefsOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
