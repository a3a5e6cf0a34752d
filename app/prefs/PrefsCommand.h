#pragma once

#include <iosfwd>

#include "app/cli/CommandLine.h"

namespace app {

// `lockup prefs dump | get KEY | set KEY TYPE VALUE | clear`: inspects the preference store of a data folder
// as JSON, or prepares one for a test. `dump` and `get` only read (also beside a running game, and from a
// read-only folder); a folder with no store yet reads as empty. `set` and `clear` need the folder to
// themselves. Returns the exit status: 1 when `get` finds no key or the store cannot be read or written,
// kExitDataDirectoryInUse when a game holds the folder.
int RunPrefsCommand(const PrefsOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
