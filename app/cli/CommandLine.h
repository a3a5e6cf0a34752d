#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace app {

struct HeadlessOptions {
    std::optional<double> seconds;
    std::optional<long> frames;
    double fixedDeltaTime = 1.0 / 60.0;
};

struct RunOptions {
    enum class Mode { Play, Headless, Bench, Screenshot };
    Mode mode = Mode::Play;
    HeadlessOptions headless;
    long benchFrames = 600;
    // The showcase scene of the engine's widgets, meshes and sounds instead of the game.
    bool demo = false;
    // The bot plays the game through the player's inputs (headless, or in the window for anyone to watch).
    bool autoplay = false;
    std::filesystem::path screenshotFile;
    double screenshotAt = 3.0;  // game time, seconds
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> dataDirectory;
};

struct PrefsOptions {
    enum class Action { Dump, Get, Clear };
    Action action = Action::Dump;
    std::string key;
    std::optional<std::filesystem::path> dataDirectory;
};

// `lockup outbox summary [--data-dir DIR]`
struct OutboxOptions {
    std::optional<std::filesystem::path> dataDirectory;
};

struct HelpRequest {};
struct VersionRequest {};

using Command = std::variant<RunOptions, PrefsOptions, OutboxOptions, HelpRequest, VersionRequest>;

struct CommandLineError {
    std::string message;  // names the offending argument
};

// Reads the whole command line before anything runs, so a bad argument changes nothing on disk.
std::variant<Command, CommandLineError> ParseCommandLine(std::span<const std::string_view> arguments);

std::string_view Usage();

}  // namespace app
