#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/window/Screen.h"

namespace app {

struct HeadlessOptions {
    std::optional<double> seconds;
    std::optional<long> frames;
    double fixedDeltaTime = 1.0 / 60.0;
};

// A window's (or the headless screen's) size in pixels.
struct ScreenSize {
    int width = 1280;
    int height = 720;
};

struct RunOptions {
    enum class Mode { Play, Headless, Bench, Screenshot };
    Mode mode = Mode::Play;
    HeadlessOptions headless;
    long benchFrames = 600;
    // The showcase scene of the engine's widgets, meshes and sounds instead of the game.
    bool demo = false;
    // The video showcase (a kind of demo): the sample promo videos playing.
    bool videoDemo = false;
    // The bot plays the game through the player's inputs (headless, or in the window for anyone to watch).
    bool autoplay = false;
    std::filesystem::path screenshotFile;
    double screenshotAt = 3.0;  // game time, seconds
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> dataDirectory;
    // An OpenGL ES 3.0 context, the phone's renderer path, in place of the desktop one.
    bool gles = false;
    std::optional<ScreenSize> size;
    // The part of the screen a notch hides, in pixels from each edge, as a phone would report it.
    std::optional<engine::Screen::Insets> safeArea;
    // The bot plays with touches alone: the thumb stick, look drags and the on-screen buttons.
    bool touchOnly = false;
    // Where the bot keeps a picture of every ad it meets (a window's run).
    std::optional<std::filesystem::path> picturesDirectory;
    // The cross-promotion content server's base URL, in place of the one the settings name.
    std::optional<std::string> contentUrl;
};

struct PrefsOptions {
    enum class Action { Dump, Get, Set, Clear };
    Action action = Action::Dump;
    std::string key;
    // What `set` writes, already read as its type.
    std::variant<int, float, std::string> value;
    std::optional<std::filesystem::path> dataDirectory;
};

// The balance check: auctions of every catalogue entry played through the game's rules.
struct EconomyOptions {
    int runs = 200;  // per catalogue entry
    std::optional<std::uint64_t> seed;
    std::filesystem::path outDirectory = ".";  // where the chart goes
};

// `lockup outbox summary [--data-dir DIR]`
struct OutboxOptions {
    std::optional<std::filesystem::path> dataDirectory;
};

// `lockup kiv dump FILE | write FILE`: the cross-promotion settings file as JSON, both ways.
struct KivOptions {
    enum class Action { Dump, Write };
    Action action = Action::Dump;
    std::filesystem::path file;
};

struct HelpRequest {};
struct VersionRequest {};

using Command = std::variant<RunOptions, PrefsOptions, EconomyOptions, OutboxOptions, KivOptions, HelpRequest,
                             VersionRequest>;

struct CommandLineError {
    std::string message;  // names the offending argument
};

// Reads the whole command line before anything runs, so a bad argument changes nothing on disk.
std::variant<Command, CommandLineError> ParseCommandLine(std::span<const std::string_view> arguments);

std::string_view Usage();

}  // namespace app
