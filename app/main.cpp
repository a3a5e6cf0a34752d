/*
 * Parses the command line and passes the resulting command to the function that runs it, whose
 * result becomes the exit status. Two variants are unpacked in turn: the parser gives either an
 * error or a command, and the command holds one of several option types. `Run` tests for these one
 * by one and treats what remains as a game run.
 */
#include <iostream>
#include <string_view>
#include <vector>

#include "app/cli/CommandLine.h"
#include "app/economy/EconomyCommand.h"
#include "app/kiv/KivCommand.h"
#include "app/outbox/OutboxCommand.h"
#include "app/prefs/PrefsCommand.h"
#include "app/runtime/BenchRunner.h"
#include "app/runtime/ExitStatus.h"
#include "app/runtime/HeadlessRunner.h"
#include "app/runtime/InstanceLock.h"
#include "app/runtime/WindowRunner.h"

namespace {

int Run(const app::Command& command) {
    if (std::holds_alternative<app::HelpRequest>(command)) {
        std::cout << "Lockup " << LOCKUP_VERSION << " - storage-unit auctions\n\n" << app::Usage();
        return 0;
    }
    if (std::holds_alternative<app::VersionRequest>(command)) {
        // Testers' tools exist only in a debug build, so the version says which build this is.
        std::cout << "lockup " << LOCKUP_VERSION
                  << (LOCKUP_IS_DEBUG_BUILD ? " (debug build)" : " (player build)") << "\n";
        return 0;
    }
    if (const auto* prefs = std::get_if<app::PrefsOptions>(&command))
        return app::RunPrefsCommand(*prefs, std::cout, std::cerr);
    if (const auto* economy = std::get_if<app::EconomyOptions>(&command)) return app::RunEconomy(*economy);
    if (const auto* outbox = std::get_if<app::OutboxOptions>(&command))
        return app::RunOutboxCommand(*outbox, std::cout);
    if (const auto* kiv = std::get_if<app::KivOptions>(&command))
        return app::RunKivCommand(*kiv, std::cin, std::cout, std::cerr);

    // Throws std::bad_variant_access if another type is left, so a new kind of command needs its
    // own branch above.
    const auto& options = std::get<app::RunOptions>(command);
    switch (options.mode) {
        case app::RunOptions::Mode::Bench:
            return app::RunBench(options);
        case app::RunOptions::Mode::Headless:
            return app::RunHeadless(options);
        case app::RunOptions::Mode::Play:
        // Both modes share one runner, which receives the whole options and so can still tell them
        // apart.
        case app::RunOptions::Mode::Screenshot:
            return app::RunInWindow(options);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Skips the program's name. The views point into argv, which lives as long as the program.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto parsed = app::ParseCommandLine(arguments);
    // Usage goes to standard error here, but to standard output when help was asked for.
    if (const auto* error = std::get_if<app::CommandLineError>(&parsed)) {
        std::cerr << "lockup: " << error->message << "\n\n" << app::Usage();
        return app::kExitBadArguments;
    }
    // Clearing and setting preferences catch this exception themselves with a message of their
    // own; here it is handled for any other command that lets it through.
    try {
        return Run(std::get<app::Command>(parsed));
    } catch (const app::DataDirectoryInUseError& error) {
        std::cerr << "lockup: " << error.what() << "\n";
        return app::kExitDataDirectoryInUse;
    }
}
