/*
 * Checks in memory, with no process started, how a list of arguments becomes either a command or
 * an error. The parser returns one variant inside another: command or error outside, and the run,
 * prefs or economy options within the command, so the accepted cases unwrap two layers before they
 * compare fields. The last test is a table of rejected lines, each with a piece of text that its
 * message must contain. The tests share no state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cli/CommandLine.h"

namespace {

using app::CommandLineError;
using app::RunOptions;

// Taking a vector lets the tests write a braced list in the call. The list starts at the first
// real argument, without the program's name, and its views point at literals that outlive the
// call.
std::variant<app::Command, CommandLineError> Parse(std::vector<std::string_view> arguments) {
    return app::ParseCommandLine(arguments);
}

TEST(CommandLineTest, ReadsTheRunModes) {
    const auto headless =
        Parse({"--headless", "--frames", "30", "--fixed-dt", "0.02", "--seed", "7", "--data-dir", "/tmp/d"});
    // This reference points into the variant above, which therefore has to be a named variable
    // that outlives it.
    const auto& run = std::get<RunOptions>(std::get<app::Command>(headless));
    EXPECT_EQ(run.mode, RunOptions::Mode::Headless);
    EXPECT_EQ(run.headless.frames, 30);
    EXPECT_DOUBLE_EQ(run.headless.fixedDeltaTime, 0.02);
    EXPECT_EQ(run.seed, 7u);
    EXPECT_EQ(run.dataDirectory, std::filesystem::path("/tmp/d"));

    // The options are copied out here, since the parsed variant is a temporary that ends with this
    // statement. The same --frames option fills benchFrames under --bench and headless.frames
    // under --headless.
    const auto bench = std::get<RunOptions>(std::get<app::Command>(Parse({"--bench", "--frames", "90"})));
    EXPECT_EQ(bench.mode, RunOptions::Mode::Bench);
    EXPECT_EQ(bench.benchFrames, 90);

    // No arguments at all is a valid line and means playing.
    const auto play = std::get<RunOptions>(std::get<app::Command>(Parse({})));
    EXPECT_EQ(play.mode, RunOptions::Mode::Play);

    const auto shot = std::get<RunOptions>(
        std::get<app::Command>(Parse({"--demo", "--screenshot", "out.png", "--at", "1.5"})));
    EXPECT_EQ(shot.mode, RunOptions::Mode::Screenshot);
    EXPECT_TRUE(shot.demo);
    EXPECT_EQ(shot.screenshotFile, std::filesystem::path("out.png"));
    EXPECT_DOUBLE_EQ(shot.screenshotAt, 1.5);
    // The two demo flags are not symmetric: --demo leaves videoDemo off, while --video-demo sets
    // both.
    EXPECT_FALSE(shot.videoDemo);
    const auto videos = std::get<RunOptions>(std::get<app::Command>(Parse({"--video-demo"})));
    EXPECT_TRUE(videos.demo) << "a kind of demo: no bot in a window without a display";
    EXPECT_TRUE(videos.videoDemo);

    // Autoplay does not choose a mode of its own: it runs headless with --headless and stays in
    // play mode without it.
    const auto bot =
        std::get<RunOptions>(std::get<app::Command>(Parse({"--headless", "--autoplay", "--seed", "3"})));
    EXPECT_EQ(bot.mode, RunOptions::Mode::Headless);
    EXPECT_TRUE(bot.autoplay);
    const auto watched = std::get<RunOptions>(std::get<app::Command>(Parse({"--autoplay"})));
    EXPECT_EQ(watched.mode, RunOptions::Mode::Play);
    EXPECT_TRUE(watched.autoplay);
    EXPECT_FALSE(play.autoplay);
}

TEST(CommandLineTest, ReadsThePhoneOptions) {
    const auto phone = std::get<RunOptions>(std::get<app::Command>(
        Parse({"--gles", "--size", "2340x1080", "--safe-area", "120,0,8,40", "--screenshot", "p.png"})));
    EXPECT_TRUE(phone.gles);
    ASSERT_TRUE(phone.size.has_value());
    EXPECT_EQ(phone.size->width, 2340);
    EXPECT_EQ(phone.size->height, 1080);
    // The four numbers are left, top, right and bottom, in that order, so "120,0,8,40" puts 8 on
    // the right and 40 at the bottom. The assertion stops the test before an empty optional is
    // read.
    ASSERT_TRUE(phone.safeArea.has_value());
    EXPECT_EQ(phone.safeArea->left, 120.0f);
    EXPECT_EQ(phone.safeArea->top, 0.0f);
    EXPECT_EQ(phone.safeArea->right, 8.0f);
    EXPECT_EQ(phone.safeArea->bottom, 40.0f);

    const auto bot = std::get<RunOptions>(std::get<app::Command>(
        Parse({"--headless", "--autoplay", "--touch", "--size", "2400x1080", "--safe-area", "100,0,0,0"})));
    EXPECT_TRUE(bot.touchOnly);
    EXPECT_FALSE(bot.gles);

    const auto watched =
        std::get<RunOptions>(std::get<app::Command>(Parse({"--autoplay", "--pictures", "shots"})));
    EXPECT_EQ(watched.picturesDirectory, std::filesystem::path("shots"));
}

TEST(CommandLineTest, ReadsTheContentServer) {
    // One address for each accepted scheme; the text must come back unchanged, with its closing
    // slash.
    for (const std::string_view url :
         {"https://cdn.example.com/KIV/", "http://127.0.0.1:8080/KIV/", "file:///srv/KIV/"}) {
        const auto run =
            std::get<RunOptions>(std::get<app::Command>(Parse({"--headless", "--content-url", url})));
        EXPECT_EQ(run.contentUrl, std::string(url));
    }
    EXPECT_FALSE(std::get<RunOptions>(std::get<app::Command>(Parse({"--headless"}))).contentUrl);
}

TEST(CommandLineTest, ReadsThePrefsActions) {
    const auto get = std::get<app::PrefsOptions>(
        std::get<app::Command>(Parse({"prefs", "get", "Coins", "--data-dir", "d"})));
    EXPECT_EQ(get.action, app::PrefsOptions::Action::Get);
    EXPECT_EQ(get.key, "Coins");
    EXPECT_EQ(get.dataDirectory, std::filesystem::path("d"));

    // The value is read as its type before anything opens the store.
    const auto set = std::get<app::PrefsOptions>(
        std::get<app::Command>(Parse({"prefs", "set", "Volume", "float", "0.25", "--data-dir", "d"})));
    EXPECT_EQ(set.action, app::PrefsOptions::Action::Set);
    EXPECT_EQ(set.key, "Volume");
    // Comparing variants checks the held type as well as the value, so an int or the text "0.25"
    // would fail here. 0.25 is exact in a float, so plain equality is enough.
    EXPECT_EQ(set.value, (std::variant<int, float, std::string>(0.25f)));
    EXPECT_EQ(set.dataDirectory, std::filesystem::path("d"));
}

TEST(CommandLineTest, ReadsTheEconomyRun) {
    const auto given = std::get<app::EconomyOptions>(
        std::get<app::Command>(Parse({"economy", "--runs", "50", "--seed", "9", "--out", "charts"})));
    EXPECT_EQ(given.runs, 50);
    EXPECT_EQ(given.seed, 9u);
    EXPECT_EQ(given.outDirectory, std::filesystem::path("charts"));
    // Without options the run count has a default, but the seed stays unset rather than taking a
    // fixed number.
    const auto defaults = std::get<app::EconomyOptions>(std::get<app::Command>(Parse({"economy"})));
    EXPECT_EQ(defaults.runs, 200);
    EXPECT_FALSE(defaults.seed);
}

TEST(CommandLineTest, BadArgumentsAreNamedInTheMessage) {
    struct Case {
        std::vector<std::string_view> arguments;
        // A part of the message, not the whole of it, so the wording around it may change. Quoted
        // values must appear with their quotes.
        std::string mentions;
    };
    // Most rows hold a bad value, a missing one or options that do not go together. Safe areas are
    // measured against the screen: 700 + 600 is 1300, more than the 1280 used when no size is
    // given, and 300 + 300 is exactly the height of 600, which is refused too because nothing is
    // left. "0x1080" as a size has a width of 0, while "0x10" shows that a stored int is not read
    // as hexadecimal. An unknown address scheme is named alone, but a file address with a host is
    // quoted whole.
    const std::vector<Case> cases{
        {{"--fly"}, "'--fly'"},
        {{"--headless", "--seconds"}, "--seconds needs"},
        {{"--headless", "--seconds", "abc"}, "'abc'"},
        {{"--headless", "--seconds", "-1"}, "'-1'"},
        {{"--headless", "--seconds", "nan"}, "'nan'"},
        {{"--headless", "--frames", "2.5"}, "'2.5'"},
        {{"--headless", "--frames", "0"}, "'0'"},
        {{"--headless", "--fixed-dt", "5"}, "'5'"},
        // Numbers the runner cannot hold: they would run no frame, or never end.
        {{"--headless", "--seconds", "1e19"}, "'1e19'"},
        {{"--headless", "--fixed-dt", "1e-300"}, "'1e-300'"},
        {{"--headless", "--frames", "99999999999999999999"}, "'99999999999999999999'"},
        {{"--headless", "--frames", "2000000000000"}, "'2000000000000'"},
        {{"--screenshot", "a.png", "--at", "1e300"}, "'1e300'"},
        {{"--headless", "--seed", "-3"}, "'-3'"},
        {{"--headless", "--seconds", "1", "--frames", "2"}, "cannot be combined"},
        {{"--frames", "2"}, "need --headless"},
        {{"--bench", "--headless"}, "cannot be combined"},
        {{"--bench", "--seconds", "3"}, "--seconds"},
        {{"--data-dir"}, "--data-dir needs"},
        {{"prefs"}, "needs an action"},
        {{"prefs", "get"}, "needs a KEY"},
        {{"prefs", "wipe"}, "'wipe'"},
        {{"prefs", "set"}, "needs a KEY"},
        {{"prefs", "set", "Coins", "bool", "1"}, "needs a type"},
        {{"prefs", "set", "Coins", "int"}, "needs a VALUE"},
        {{"prefs", "set", "Coins", "int", "0x10"}, "'0x10'"},
        {{"prefs", "dump", "--verbose"}, "'--verbose'"},
        {{"--screenshot"}, "--screenshot needs"},
        {{"--screenshot", "a.png", "--headless"}, "cannot be combined"},
        {{"--at", "2"}, "--at needs --screenshot"},
        {{"--screenshot", "a.png", "--at", "0"}, "'0'"},
        {{"--bench", "--demo"}, "--demo"},
        {{"--autoplay", "--bench"}, "--autoplay cannot be combined with --bench"},
        {{"--autoplay", "--demo"}, "--autoplay cannot be combined with --demo"},
        {{"--autoplay", "--video-demo"}, "--autoplay cannot be combined with --video-demo"},
        {{"--bench", "--video-demo"}, "--video-demo is not a --bench option"},
        {{"--autoplay", "--screenshot", "a.png"}, "--autoplay cannot be combined with --screenshot"},
        {{"--gles", "--headless"}, "--gles needs a window"},
        {{"--gles", "--bench"}, "--gles needs a window"},
        {{"--size", "2340"}, "'2340'"},
        {{"--size", "0x1080"}, "'0x1080'"},
        {{"--size", "2340x1080x3"}, "'2340x1080x3'"},
        {{"--bench", "--size", "800x600"}, "--size is not a --bench option"},
        {{"--safe-area", "1,2,3"}, "'1,2,3'"},
        {{"--safe-area", "1,2,3,4,5"}, "'1,2,3,4,5'"},
        {{"--safe-area", "-1,0,0,0"}, "'-1,0,0,0'"},
        {{"--safe-area", "1,,3,4"}, "'1,,3,4'"},
        {{"--safe-area"}, "--safe-area needs"},
        {{"--safe-area", "700,0,600,0"}, "leaves nothing of a 1280x720 screen"},
        {{"--size", "800x600", "--safe-area", "0,300,0,300"}, "leaves nothing of a 800x600 screen"},
        {{"--touch"}, "--touch needs --autoplay"},
        {{"--pictures", "shots"}, "--pictures needs --autoplay in a window"},
        {{"--headless", "--autoplay", "--pictures", "shots"}, "--pictures needs --autoplay in a window"},
        {{"--autoplay", "--pictures"}, "--pictures needs"},
        {{"--headless", "--content-url"}, "--content-url needs"},
        {{"--headless", "--content-url", "ftp://host/KIV/"}, "'ftp'"},
        {{"--headless", "--content-url", "http://"}, "'http://'"},
        {{"--headless", "--content-url", "file://host/KIV/"}, "'file://host/KIV/'"},
        {{"economy", "--runs", "0"}, "'0'"},
        {{"economy", "--runs"}, "--runs needs"},
        {{"economy", "--out"}, "--out needs"},
        {{"economy", "--fast"}, "'--fast'"},
    };
    for (const Case& c : cases) {
        const auto parsed = Parse(c.arguments);
        const auto* error = std::get_if<CommandLineError>(&parsed);
        // A null pointer means the line was accepted. That ends the whole test, since there is no
        // message to read, whereas a wrong message below is reported and the remaining rows still
        // run.
        ASSERT_NE(error, nullptr) << c.mentions;
        EXPECT_NE(error->message.find(c.mentions), std::string::npos) << error->message;
    }
}

}  // namespace
