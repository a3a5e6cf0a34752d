/*
 * Turns the argument list into one filled options struct, or into an error message for the first
 * problem found. A single cursor moves left to right: a leading command word hands it to that
 * command's own parser, and anything else is read as run options, in any order. Those are gathered
 * in a loop first and checked against each other afterwards, so the order in which they were typed
 * does not affect which combinations are refused. The value parsers return an empty optional on
 * bad text, and their callers word the message.
 */
#include "app/cli/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/app/UrlGate.h"
#include "engine/net/UrlScheme.h"

namespace app {

namespace {

// Neighbouring literals join into one string, so every printed line needs its own \n; the kiv line
// is spread over two literals and has one only at its end.
constexpr std::string_view kUsage =
    "usage:\n"
    "  lockup                                   play in a window; with no display, the autoplay demo\n"
    "  lockup --headless [--seconds S | --frames N] [--fixed-dt S] [--seed N] [--data-dir DIR]\n"
    "  lockup [--headless] --autoplay [--touch] [--seconds S] [--seed N] [--data-dir DIR]\n"
    "                                           the bot plays a whole loop (in the window to watch);\n"
    "                                           with --touch it uses touches only, no keys;\n"
    "                                           in the window, --pictures DIR keeps a PNG of every\n"
    "                                           ad and notice before an ad it meets\n"
    "  lockup --screenshot FILE [--at S] [--demo]  save a PNG of the game (or the demo) at game time S\n"
    "  run options: --content-url URL (the cross-promotion server: http, https or file)\n"
    "  window options: --gles (OpenGL ES 3.0 context), --size WxH (pixels; also headless),\n"
    "                  --safe-area L,T,R,B (pixels a notch hides at each edge; also headless)\n"
    "  lockup --demo                            the showcase scene: lit shapes, every widget, sounds\n"
    "  lockup --video-demo                      the video showcase: the sample promo videos playing\n"
    "  lockup --bench [--frames N] [--seed N] [--data-dir DIR]\n"
    "  lockup prefs dump | get KEY | clear [--data-dir DIR]\n"
    "  lockup prefs set KEY int|float|string VALUE [--data-dir DIR]\n"
    "                                           prepare a store for testing (a game must not hold it)\n"
    "  lockup economy [--runs N] [--seed S] [--out DIR]\n"
    "                                           cost, sale value and profit per auction tier (JSON + chart)\n"
    "  lockup outbox summary [--data-dir DIR]\n"
    "  lockup kiv dump FILE | write FILE       the cross-promotion settings file as JSON (write reads "
    "stdin)\n"
    "  lockup --help | --version\n";

// A forward-only cursor, passed by reference so that a command's parser goes on where its caller
// stopped. It holds views and copies nothing, so the caller's array and its text must outlive it.
class ArgumentReader {
public:
    explicit ArgumentReader(std::span<const std::string_view> arguments) : m_Arguments(arguments) {}

    bool Done() const { return m_Next >= m_Arguments.size(); }
    // Does not check for the end: call it only after Done() has returned false, or when an
    // argument is known to remain.
    std::string_view Take() { return m_Arguments[m_Next++]; }
    // Hands over whatever comes next, even another option. With "--seconds --seed" the value is
    // "--seed", which the number parser then refuses; callers that take free text have to test for
    // a leading "--" themselves.
    std::optional<std::string_view> TakeValue() {
        if (Done()) return std::nullopt;
        return Take();
    }

private:
    std::span<const std::string_view> m_Arguments;
    std::size_t m_Next = 0;
};

// What the runners can hold: game time is a double that must still move by a frame at its end, and the frame
// count a long. Beyond these a run would do nothing at all (or never end) rather than what was asked.
constexpr double kMaxGameSeconds = 1.0e7;  // about 115 days of game time
// Near 10^7 seconds neighbouring doubles lie about 2e-9 apart, so even this smallest frame still
// moves the clock. The longest run at this step is 10^11 frames, which stays below kMaxFrames.
constexpr double kMinFrameSeconds = 1.0e-4;
constexpr double kMaxFrameSeconds = 1.0;
constexpr long kMaxFrames = 1'000'000'000'000L;

// Reads the same in every locale and accepts exponents, so "1e3" is 1000. Leading spaces and a
// plus sign are refused, because from_chars does not skip them.
std::optional<double> ParsePositiveSeconds(std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use and still reports success, so "5s" is
    // caught only by comparing the end pointer. It also reads "inf" and "nan"; a NaN would pass
    // both range comparisons, hence the isfinite test.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0.0 ||
        value > kMaxGameSeconds) {
        return std::nullopt;
    }
    return value;
}

// Reads a whole decimal number that fills the text and fits the type. Empty text, "12.5" and
// numbers too large for Integer come back empty, and so does "-1" for an unsigned type, where
// from_chars takes no minus sign. There is no upper limit here, so callers with one test it
// themselves.
template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text, Integer minimum) {
    Integer value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < minimum) return std::nullopt;
    return value;
}

// "2340x1080": both sides from 1 to 16384 pixels.
std::optional<ScreenSize> ParseSize(std::string_view text) {
    // Splits at the first lower-case x. "1280x720x2" leaves "720x2" for the height, which
    // ParseInteger refuses because of the trailing text.
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = ParseInteger<int>(text.substr(0, cross), 1);
    const auto height = ParseInteger<int>(text.substr(cross + 1), 1);
    constexpr int kLargest = 16384;
    if (!width || !height || *width > kLargest || *height > kLargest) return std::nullopt;
    return ScreenSize{*width, *height};
}

// "120,0,0,40": four whole numbers of pixels from 0 up, left, top, right and bottom.
std::optional<engine::Screen::Insets> ParseInsets(std::string_view text) {
    int values[4] = {};
    for (int index = 0; index < 4; ++index) {
        // The first three numbers must each end at a comma, while the fourth takes all that is
        // left. "120,0,0,40" therefore gives 120, 0, 0 and then "40", whereas a fifth number
        // leaves "0,5" or the like in the last place and is refused.
        const std::size_t comma = index < 3 ? text.find(',') : text.size();
        if (comma == std::string_view::npos) return std::nullopt;
        const auto value = ParseInteger<int>(text.substr(0, comma), 0);
        if (!value) return std::nullopt;
        values[index] = *value;
        // Steps over the number and its comma; after the last number there is no comma, and
        // removing one character more than the view holds would be undefined.
        text.remove_prefix(index < 3 ? comma + 1 : comma);
    }
    return engine::Screen::Insets{float(values[0]), float(values[1]), float(values[2]), float(values[3])};
}
// The content server may be a web server (http, https) or a local folder (file).
std::optional<std::string> RefusalOfContentUrl(std::string_view url) {
    // An empty string means no objection to the scheme. A refusal at this stage ends the check, so
    // the gate's own tests see only URLs whose scheme was accepted.
    if (const std::string scheme = engine::net::RefusalOfScheme(url); !scheme.empty()) return scheme;
    // Compares the first five characters without regard to case, so "FILE:" counts as a folder
    // too. The length test comes first because begin() + 5 would otherwise run past a short URL.
    const bool isFile =
        url.size() >= 5 && std::equal(url.begin(), url.begin() + 5, "file:", [](char a, char b) {
            // tolower is undefined for negative values other than EOF, which a plain char can hold
            // for non-ASCII bytes, so the cast is needed.
            return std::tolower(static_cast<unsigned char>(a)) == b;
        });
    if (isFile) return engine::UrlGate::RefusalForFolder(url);
    return engine::UrlGate::RefusalForLink(url);
}

// Shared by --at and --seconds. It spells out kMaxGameSeconds by hand, so a change of that limit
// has to be made here as well.
constexpr std::string_view kSecondsWanted = "a number of seconds above 0 and at most 10^7";

CommandLineError Error(std::string message) {
    return CommandLineError{std::move(message)};
}

// The last argument finishes the sentence after "needs", so pass a noun phrase: "--frames needs a
// number of frames".
CommandLineError MissingValue(std::string_view option, std::string_view what) {
    return Error(std::string(option) + " needs " + std::string(what));
}

// Here the phrase follows "is not", and the rejected text is quoted: "--frames: '0' is not a whole
// number of frames from 1 to 10^12".
CommandLineError BadValue(std::string_view option, std::string_view value, std::string_view what) {
    return Error(std::string(option) + ": '" + std::string(value) + "' is not " + std::string(what));
}

// The rest of a command that takes nothing but `--data-dir DIR`.
std::optional<CommandLineError> ReadDataDirectoryOnly(ArgumentReader& reader,
                                                      std::optional<std::filesystem::path>& dataDirectory) {
    // An empty result means success here, the reverse of the value parsers. Running out of
    // arguments at once is fine and leaves the folder unset; if the option is repeated, the last
    // folder wins.
    while (!reader.Done()) {
        const std::string_view argument = reader.Take();
        if (argument != "--data-dir") return Error("unknown argument '" + std::string(argument) + "'");
        const std::optional<std::string_view> value = reader.TakeValue();
        if (!value || value->empty()) return MissingValue(argument, "a folder");
        dataDirectory = std::filesystem::path(std::string(*value));
    }
    return std::nullopt;
}

// A stored value as the store's own types hold it: a whole 32-bit integer, or a finite float, each written
// out in full; anything else is refused before the store is opened.
std::optional<std::variant<int, float, std::string>> ParsePrefsValue(std::string_view type,
                                                                     std::string_view text) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // Text is taken whole, even when empty, so a string value cannot be refused.
    if (type == "string") return std::string(text);
    if (type == "int") {
        int value = 0;
        // A number outside the range of int, such as 3000000000, is reported as an error by
        // from_chars rather than wrapped.
        const auto [last, error] = std::from_chars(begin, end, value);
        if (text.empty() || error != std::errc() || last != end) return std::nullopt;
        return value;
    }
    if (type == "float") {
        float value = 0.0f;
        const auto [last, error] = std::from_chars(begin, end, value);
        // "1e39" is too large for a float and comes back as an error, but "inf" parses without
        // one, so it takes the isfinite test to refuse it.
        if (text.empty() || error != std::errc() || last != end || !std::isfinite(value)) return std::nullopt;
        return value;
    }
    return std::nullopt;
}

// Reads KEY, type and VALUE in that fixed order and leaves the cursor after them, so that
// ParsePrefs can go on with the trailing options.
std::optional<CommandLineError> ParsePrefsSet(ArgumentReader& reader, PrefsOptions& options) {
    const std::optional<std::string_view> key = reader.TakeValue();
    // A word starting with "--" is taken as a forgotten key, so "prefs set --data-dir DIR"
    // complains about the KEY instead of storing under an option's name.
    if (!key || key->empty() || key->starts_with("--")) return Error("prefs set needs a KEY");
    const std::optional<std::string_view> type = reader.TakeValue();
    if (!type || (*type != "int" && *type != "float" && *type != "string")) {
        return Error("prefs set " + std::string(*key) + " needs a type: int, float or string");
    }
    // Unlike the key, the value is not tested for a leading "--" or for being empty, since a
    // string may rightly be either.
    const std::optional<std::string_view> text = reader.TakeValue();
    if (!text) return Error("prefs set " + std::string(*key) + " " + std::string(*type) + " needs a VALUE");
    std::optional<std::variant<int, float, std::string>> value = ParsePrefsValue(*type, *text);
    if (!value) return BadValue("prefs set " + std::string(*key), *text, "a valid " + std::string(*type));
    // Written only after all three words have passed, so a failed parse leaves the key and value
    // in options untouched.
    options.key = std::string(*key);
    options.value = std::move(*value);
    return std::nullopt;
}

// The action and its operands come first and --data-dir last: "prefs --data-dir DIR dump" is
// refused, because "--data-dir" is read as the action.
std::variant<Command, CommandLineError> ParsePrefs(ArgumentReader& reader) {
    PrefsOptions options;
    const std::optional<std::string_view> action = reader.TakeValue();
    if (!action) return Error("prefs needs an action: dump, get KEY, set KEY TYPE VALUE or clear");
    if (*action == "dump") {
        options.action = PrefsOptions::Action::Dump;
    } else if (*action == "clear") {
        options.action = PrefsOptions::Action::Clear;
    } else if (*action == "get") {
        options.action = PrefsOptions::Action::Get;
        const std::optional<std::string_view> key = reader.TakeValue();
        if (!key || key->starts_with("--")) return Error("prefs get needs a KEY");
        options.key = std::string(*key);
    } else if (*action == "set") {
        options.action = PrefsOptions::Action::Set;
        // The helper's optional is unwrapped because the result variant holds a plain
        // CommandLineError.
        if (std::optional<CommandLineError> error = ParsePrefsSet(reader, options)) return *error;
    } else {
        return Error("unknown prefs action '" + std::string(*action) + "'");
    }
    if (auto error = ReadDataDirectoryOnly(reader, options.dataDirectory)) return *error;
    return options;
}

std::variant<Command, CommandLineError> ParseEconomy(ArgumentReader& reader) {
    EconomyOptions options;
    while (!reader.Done()) {
        const std::string_view argument = reader.Take();
        // Each option of this command takes a value, so it is read before the name is looked at.
        // Whether it is missing is tested inside the branches, so an unknown name at the end of
        // the line is still reported as unknown.
        const std::optional<std::string_view> value = reader.TakeValue();
        if (argument == "--runs") {
            if (!value) return MissingValue(argument, "a number of auctions");
            const auto runs = ParseInteger<int>(*value, 1);
            // ParseInteger has already enforced the lower limit of 1; the upper one is tested
            // here, after the optional is known to hold a number.
            if (!runs || *runs > 100000) return BadValue(argument, *value, "a whole number from 1 to 100000");
            options.runs = *runs;
        } else if (argument == "--seed") {
            if (!value) return MissingValue(argument, "a number");
            const auto seed = ParseInteger<std::uint64_t>(*value, 0);
            if (!seed) return BadValue(argument, *value, "a whole number from 0 up");
            // The seed is optional in the options, so 0 is a real seed and differs from giving
            // none.
            options.seed = *seed;
        } else if (argument == "--out") {
            if (!value || value->empty() || value->starts_with("--"))
                return MissingValue(argument, "a folder");
            options.outDirectory = std::filesystem::path(std::string(*value));
        } else {
            return Error("unknown economy argument '" + std::string(argument) + "'");
        }
    }
    return options;
}

// With a single action there is nothing to record, so the options carry no action field; the word
// is still required and checked.
std::variant<Command, CommandLineError> ParseOutbox(ArgumentReader& reader) {
    const std::optional<std::string_view> action = reader.TakeValue();
    if (!action) return Error("outbox needs an action: summary");
    if (*action != "summary") return Error("unknown outbox action '" + std::string(*action) + "'");
    OutboxOptions options;
    if (auto error = ReadDataDirectoryOnly(reader, options.dataDirectory)) return *error;
    return options;
}

std::variant<Command, CommandLineError> ParseKiv(ArgumentReader& reader) {
    const std::optional<std::string_view> action = reader.TakeValue();
    if (!action) return Error("kiv needs an action: dump FILE or write FILE");
    KivOptions options;
    if (*action == "dump") {
        options.action = KivOptions::Action::Dump;
    } else if (*action == "write") {
        options.action = KivOptions::Action::Write;
    } else {
        return Error("unknown kiv action '" + std::string(*action) + "'");
    }
    const std::optional<std::string_view> file = reader.TakeValue();
    // Catches an option typed where the file belongs, so it does not end up as a file name.
    if (!file || file->empty() || file->starts_with("--"))
        return Error("kiv " + std::string(*action) + " needs a FILE");
    options.file = std::filesystem::path(std::string(*file));
    // This command has no options, not even --data-dir, so anything after the file is an error.
    // Take() is allowed here because Done() has just returned false.
    if (!reader.Done()) return Error("unknown argument '" + std::string(reader.Take()) + "'");
    return options;
}

}  // namespace

// The view points at a string literal, so it stays valid for the whole run of the program.
std::string_view Usage() {
    return kUsage;
}

std::variant<Command, CommandLineError> ParseCommandLine(std::span<const std::string_view> arguments) {
    ArgumentReader reader(arguments);
    // The command words count only in first place; after a run option, "prefs" is an unknown
    // argument. Each branch takes the word off first, so that the command's parser starts at what
    // follows it.
    if (!arguments.empty() && arguments.front() == "prefs") {
        reader.Take();
        return ParsePrefs(reader);
    }
    if (!arguments.empty() && arguments.front() == "economy") {
        reader.Take();
        return ParseEconomy(reader);
    }
    if (!arguments.empty() && arguments.front() == "outbox") {
        reader.Take();
        return ParseOutbox(reader);
    }
    if (!arguments.empty() && arguments.front() == "kiv") {
        reader.Take();
        return ParseKiv(reader);
    }

    RunOptions options;
    // The mode is settled only at the end, from these flags, so that conflicts between them can
    // still be seen and named.
    bool headless = false;
    bool bench = false;
    // The frame duration and the screenshot time have defaults, 1/60 and 3.0, so their values
    // cannot tell whether the option was typed; these two flags can.
    bool fixedDeltaGiven = false;
    bool atGiven = false;
    while (!reader.Done()) {
        const std::string_view argument = reader.Take();
        // Help and version return at once, before later arguments are read or combinations
        // checked: "--headless --bench --help" shows the help, while a bad argument before --help
        // is still reported.
        if (argument == "--help" || argument == "-h") return HelpRequest{};
        if (argument == "--version") return VersionRequest{};
        if (argument == "--headless") {
            headless = true;
        } else if (argument == "--bench") {
            bench = true;
        } else if (argument == "--demo") {
            options.demo = true;
        } else if (argument == "--video-demo") {
            // Sets both flags, so the checks on options.demo below cover this option too;
            // videoDemo then lets the messages name the option that was typed.
            options.demo = true;
            options.videoDemo = true;
        } else if (argument == "--autoplay") {
            options.autoplay = true;
        } else if (argument == "--screenshot") {
            const auto value = reader.TakeValue();
            // Without the last test, "--screenshot --demo" would save to a file named "--demo" and
            // drop the demo option.
            if (!value || value->empty() || value->starts_with("--"))
                return MissingValue(argument, "a PNG file");
            options.screenshotFile = std::filesystem::path(std::string(*value));
        } else if (argument == "--at") {
            const auto value = reader.TakeValue();
            if (!value) return MissingValue(argument, "a game time in seconds");
            const auto seconds = ParsePositiveSeconds(*value);
            if (!seconds) return BadValue(argument, *value, kSecondsWanted);
            options.screenshotAt = *seconds;
            atGiven = true;
        } else if (argument == "--seconds") {
            const auto value = reader.TakeValue();
            if (!value) return MissingValue(argument, "a number of seconds");
            const auto seconds = ParsePositiveSeconds(*value);
            if (!seconds) return BadValue(argument, *value, kSecondsWanted);
            options.headless.seconds = *seconds;
        } else if (argument == "--frames") {
            const auto value = reader.TakeValue();
            if (!value) return MissingValue(argument, "a number of frames");
            // Parsed as a long, the type in which the frame count is held; text beyond even that
            // range is refused by the parser, before the comparison with kMaxFrames.
            const auto frames = ParseInteger<long>(*value, 1);
            if (!frames || *frames > kMaxFrames)
                return BadValue(argument, *value, "a whole number of frames from 1 to 10^12");
            options.headless.frames = *frames;
        } else if (argument == "--fixed-dt") {
            const auto value = reader.TakeValue();
            if (!value) return MissingValue(argument, "a frame duration in seconds");
            const auto seconds = ParsePositiveSeconds(*value);
            // The general limits for seconds are much wider than a frame may be, so this narrows
            // them; 0.0001 and 1 themselves are accepted.
            if (!seconds || *seconds < kMinFrameSeconds || *seconds > kMaxFrameSeconds)
                return BadValue(argument, *value, "a frame duration from 0.0001 to 1 seconds");
            options.headless.fixedDeltaTime = *seconds;
            fixedDeltaGiven = true;
        } else if (argument == "--seed") {
            const auto value = reader.TakeValue();
            if (!value) return MissingValue(argument, "a number");
            const auto seed = ParseInteger<std::uint64_t>(*value, 0);
            if (!seed) return BadValue(argument, *value, "a whole number from 0 up");
            options.seed = *seed;
        } else if (argument == "--data-dir") {
            const auto value = reader.TakeValue();
            if (!value || value->empty()) return MissingValue(argument, "a folder");
            options.dataDirectory = std::filesystem::path(std::string(*value));
        } else if (argument == "--content-url") {
            const auto value = reader.TakeValue();
            if (!value || value->empty()) return MissingValue(argument, "a URL");
            // Asked while reading, so a refused URL ends the parse here, with the reason given at
            // the end of the message.
            if (const std::optional<std::string> refusal = RefusalOfContentUrl(*value))
                return Error(std::string(argument) + ": '" + std::string(*value) +
                             "' is refused: " + *refusal);
            options.contentUrl = std::string(*value);
        } else if (argument == "--gles") {
            options.gles = true;
        } else if (argument == "--touch") {
            options.touchOnly = true;
        } else if (argument == "--pictures") {
            const auto value = reader.TakeValue();
            if (!value || value->empty() || value->starts_with("--"))
                return MissingValue(argument, "a folder");
            options.picturesDirectory = std::filesystem::path(std::string(*value));
        } else if (argument == "--size") {
            const auto value = reader.TakeValue();
            if (!value) return MissingValue(argument, "a size WxH in pixels");
            // The parser's result is stored directly, since an empty one returns on the next line;
            // past the loop, a set size means that a valid one was given. The safe area below
            // works the same way.
            options.size = ParseSize(*value);
            if (!options.size) return BadValue(argument, *value, "a size WxH in pixels, such as 2340x1080");
        } else if (argument == "--safe-area") {
            const auto value = reader.TakeValue();
            if (!value) return MissingValue(argument, "insets L,T,R,B in pixels");
            options.safeArea = ParseInsets(*value);
            if (!options.safeArea) {
                return BadValue(argument, *value, "four whole numbers of pixels L,T,R,B, such as 120,0,0,0");
            }
        } else {
            return Error("unknown argument '" + std::string(argument) + "'");
        }
    }

    // An empty path can stand for "not asked for" because the loop refuses an empty file name.
    const bool screenshot = !options.screenshotFile.empty();
    // The order of these checks matters: once this pair is excluded, the messages below that
    // choose between --headless and --bench name the only one that was given.
    if (headless && bench) return Error("--headless and --bench cannot be combined");
    if (screenshot && (headless || bench)) {
        return Error(std::string("--screenshot cannot be combined with ") +
                     (headless ? "--headless" : "--bench"));
    }
    if (atGiven && !screenshot) return Error("--at needs --screenshot");
    if (options.autoplay && (bench || screenshot || options.demo)) {
        // Names one conflicting option even when several were typed: "--autoplay --bench --demo"
        // mentions --bench. The video demo is tested before the plain demo because it sets both
        // flags.
        const char* other = bench               ? "--bench"
                            : screenshot        ? "--screenshot"
                            : options.videoDemo ? "--video-demo"
                                                : "--demo";
        return Error(std::string("--autoplay cannot be combined with ") + other);
    }
    if (bench && options.demo)
        return Error(std::string(options.videoDemo ? "--video-demo" : "--demo") + " is not a --bench option");
    if (options.gles && (headless || bench)) {
        return Error(std::string("--gles needs a window, so it cannot be combined with ") +
                     (headless ? "--headless" : "--bench"));
    }
    // Runs before the safe area is measured against the screen, so a bench run hears that the
    // option does not belong rather than that its numbers do not fit.
    if (bench && (options.size || options.safeArea))
        return Error(std::string(options.size ? "--size" : "--safe-area") + " is not a --bench option");
    if (options.touchOnly && !options.autoplay) return Error("--touch needs --autoplay");
    if (options.picturesDirectory && (!options.autoplay || headless))
        return Error("--pictures needs --autoplay in a window (pictures are drawn by the window's renderer)");
    // Has to wait until the loop is over, as --size may come after --safe-area. Without a size the
    // default 1280x720 is used: insets 640,0,640,0 add up to the full 1280 and are refused, while
    // 640,0,639,0 leaves one column and passes.
    if (options.safeArea) {
        const ScreenSize screen = options.size.value_or(ScreenSize{});
        const engine::Screen::Insets& insets = *options.safeArea;
        if (insets.left + insets.right >= float(screen.width) ||
            insets.top + insets.bottom >= float(screen.height)) {
            return Error("--safe-area leaves nothing of a " + std::to_string(screen.width) + "x" +
                         std::to_string(screen.height) + " screen");
        }
    }
    if (options.headless.seconds && options.headless.frames) {
        return Error("--seconds and --frames cannot be combined");
    }
    // Must return before the next check, which would refuse --frames for lack of --headless. The
    // count arrives in the headless options, as --frames is shared, and is copied over; without it
    // benchFrames keeps its 600.
    if (bench) {
        if (options.headless.seconds || fixedDeltaGiven) {
            return Error(std::string(options.headless.seconds ? "--seconds" : "--fixed-dt") +
                         " is not a --bench option");
        }
        options.mode = RunOptions::Mode::Bench;
        if (options.headless.frames) options.benchFrames = *options.headless.frames;
        return options;
    }
    if (!headless && (options.headless.seconds || options.headless.frames || fixedDeltaGiven)) {
        return Error("--seconds, --frames and --fixed-dt need --headless");
    }
    // Headless and screenshot can no longer both be set here. Demo and autoplay have no mode of
    // their own: they stay flags beside it, so autoplay in a window is Mode::Play with autoplay
    // set.
    if (screenshot) {
        options.mode = RunOptions::Mode::Screenshot;
    } else {
        options.mode = headless ? RunOptions::Mode::Headless : RunOptions::Mode::Play;
    }
    return options;
}

}  // namespace app
