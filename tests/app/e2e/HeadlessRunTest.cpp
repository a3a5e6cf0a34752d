/*
 * Drives the built game as a separate process and judges it by exit status, printed JSON and what
 * is left in its data folder. The tests cover the preference store, abrupt kills, two processes on
 * one folder, refused arguments, an empty catalogue, the benchmark and the version line. Runs that
 * finish by themselves go through RunLockup, which waits for them; runs that must be interrupted
 * go through StartLockup, and the test then has to signal and reap the process itself. State
 * passes between runs only through the data folder, so each test that needs a store makes its own
 * temporary one.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "tests/app/e2e/LockupProcess.h"
#include "tests/support/TempDirectory.h"

using testing_support::RunLockup;
using testing_support::StartLockup;
using testing_support::TempDirectory;

namespace {

// Reads the whole store through a separate process, so it sees what was really saved. The status
// check is an EXPECT because ASSERT cannot be used in a function that returns a value; output that
// is not JSON makes the parse throw, which also fails the test.
nlohmann::json Dump(const TempDirectory& data) {
    const auto result = RunLockup({"prefs", "dump", "--data-dir", data.path().string()});
    EXPECT_EQ(result.exitCode, 0);
    return nlohmann::json::parse(result.out);
}

TEST(HeadlessRunTest, EveryLaunchIsCountedInTheStore) {
    TempDirectory data;
    // Both runs share one folder, so the second has to load the count of 1 that the first saved
    // and raise it to 2.
    for (int run = 0; run < 2; ++run) {
        const auto result = RunLockup({"--headless", "--seconds", "5", "--data-dir", data.path().string()});
        ASSERT_EQ(result.exitCode, 0);
        EXPECT_EQ(nlohmann::json::parse(result.out).at("scene"), "Game");
    }
    const nlohmann::json dump = Dump(data);
    EXPECT_EQ(dump.at("GameLaunchCount"), (nlohmann::json{{"type", "int"}, {"value", 2}}));

    const auto get = RunLockup({"prefs", "get", "GameLaunchCount", "--data-dir", data.path().string()});
    EXPECT_EQ(get.exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(get.out).at("GameLaunchCount").at("value"), 2);
    // An absent key has its own status, 1, which the polling helpers further down rely on to tell
    // that nothing has been counted yet.
    EXPECT_EQ(RunLockup({"prefs", "get", "NoSuchKey", "--data-dir", data.path().string()}).exitCode, 1);

    EXPECT_EQ(RunLockup({"prefs", "clear", "--data-dir", data.path().string()}).exitCode, 0);
    EXPECT_TRUE(Dump(data).empty());
}

// A tester prepares a store: each type is written as given and replaces what the key held; a value that is
// not of its type is refused with status 2 and the store keeps what it had.
TEST(HeadlessRunTest, PrefsSetWritesTypedValuesAndRefusesOnesThatDoNotParse) {
    TempDirectory data;
    const std::string folder = data.path().string();
    // One accepted write: the words after "prefs set", and the type and value the store must then
    // report for that key.
    struct Written {
        std::vector<std::string> arguments;
        nlohmann::json stored;
    };
    // The order matters: Volume is written as a float first and as an int last, and the checks
    // after the loop expect the int.
    const std::vector<Written> written{
        {{"CoinsAmount", "int", "-40"}, {{"type", "int"}, {"value", -40}}},
        {{"Volume", "float", "0.1"}, {{"type", "float"}, {"value", 0.1}}},
        {{"PlayerName", "string", "12 oak"}, {{"type", "string"}, {"value", "12 oak"}}},
        {{"Empty", "string", ""}, {{"type", "string"}, {"value", ""}}},
        // A key keeps only its newest value, of whatever type.
        {{"Volume", "int", "3"}, {{"type", "int"}, {"value", 3}}},
    };
    for (const Written& entry : written) {
        std::vector<std::string> arguments{"prefs", "set"};
        arguments.insert(arguments.end(), entry.arguments.begin(), entry.arguments.end());
        arguments.insert(arguments.end(), {"--data-dir", folder});
        const auto result = RunLockup(arguments);
        ASSERT_EQ(result.exitCode, 0) << entry.arguments[0];
        // The set command prints the entry it stored under its key, so each write is checked
        // without a separate read.
        EXPECT_EQ(nlohmann::json::parse(result.out).at(entry.arguments[0]), entry.stored);
    }
    // Snapshot for the final comparison, taken after all accepted writes and before the first
    // refused one.
    const nlohmann::json before = Dump(data);
    EXPECT_EQ(before.at("CoinsAmount").at("value"), -40);
    EXPECT_EQ(before.at("Volume"), (nlohmann::json{{"type", "int"}, {"value", 3}}));

    // Each list breaks one rule: a fraction, an empty text, a number beyond the 32-bit maximum of
    // 2147483647, trailing words, a word for a float, the two non-finite floats, an unknown type
    // name, and a missing value. The keys already exist, so a partial write would show up in the
    // dump.
    for (const std::vector<std::string>& refused :
         {std::vector<std::string>{"CoinsAmount", "int", "12.5"},
          std::vector<std::string>{"CoinsAmount", "int", ""},
          std::vector<std::string>{"CoinsAmount", "int", "99999999999"},
          std::vector<std::string>{"CoinsAmount", "int", "7 coins"},
          std::vector<std::string>{"Volume", "float", "loud"},
          std::vector<std::string>{"Volume", "float", "inf"},
          std::vector<std::string>{"Volume", "float", "nan"},
          std::vector<std::string>{"Volume", "double", "1"}, std::vector<std::string>{"Volume", "float"}}) {
        std::vector<std::string> arguments{"prefs", "set"};
        arguments.insert(arguments.end(), refused.begin(), refused.end());
        arguments.insert(arguments.end(), {"--data-dir", folder});
        EXPECT_EQ(RunLockup(arguments).exitCode, 2) << refused[0] << " " << refused[1];
    }
    EXPECT_EQ(Dump(data), before);
}

TEST(HeadlessRunTest, KillingARunAtAnyMomentKeepsTheStoreWhole) {
    TempDirectory data;
    // Gives the stored launch count, or 0 while the key cannot be read, so polling can begin
    // before the new process has saved anything.
    auto launches = [&data] {
        const auto result =
            RunLockup({"prefs", "get", "GameLaunchCount", "--data-dir", data.path().string()});
        return result.exitCode == 0
                   ? nlohmann::json::parse(result.out).at("GameLaunchCount").at("value").get<int>()
                   : 0;
    };
    // Each run is killed at a different moment after its launch was counted; the store must open cleanly
    // the next time with every earlier frame's keys.
    const int runs = 6;
    for (int run = 0; run < runs; ++run) {
        // The frame count is far larger than the test needs, so the run is still going when the
        // signal arrives.
        const pid_t pid =
            StartLockup({"--headless", "--frames", "100000000", "--data-dir", data.path().string()});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Run 0 waits for a count of 1, run 1 for 2, and so on. Killing earlier would make the
        // expected count uncertain. The deadline stops a launch that never gets counted from
        // hanging the test; the count assertion below then fails.
        while (launches() < run + 1 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // Shifts the kill by 0, 37, 74, 111, 148 and 185 ms, so the runs are interrupted at
        // different points of their work.
        std::this_thread::sleep_for(std::chrono::milliseconds(37 * run));
        // SIGKILL cannot be caught, so the game gets no chance to save or tidy up on its way out.
        ASSERT_EQ(kill(pid, SIGKILL), 0);
        int status = 0;
        // Waits until the process is really gone. The next run uses the same folder, and a game
        // that finds another one there is turned away with status 4.
        waitpid(pid, &status, 0);
        // Proves that the signal ended the run; a process that had already exited by itself would
        // not test an interruption.
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_EQ(launches(), run + 1) << "run " << run;
    }
    // A store that had been set aside and started afresh could hide damage, so no file name in the
    // folder may contain "unreadable".
    for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
        EXPECT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos)
            << "the store was never moved aside: " << entry.path();
    }
}

TEST(HeadlessRunTest, BadArgumentsExitWithTwoAndWriteNothing) {
    TempDirectory data;
    // The folder does not exist yet, so even creating it before the arguments are checked would be
    // noticed at the end.
    const auto folder = data.path() / "never-created";
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--headless", "--frames", "x", "--data-dir", folder.string()},
          std::vector<std::string>{"--data-dir", folder.string(), "--warp"},
          std::vector<std::string>{"prefs", "nuke", "--data-dir", folder.string()},
          // Runs that would play no frame at all, or never end.
          std::vector<std::string>{"--headless", "--seconds", "1e19", "--data-dir", folder.string()},
          std::vector<std::string>{"--headless", "--fixed-dt", "1e-300", "--data-dir", folder.string()}}) {
        EXPECT_EQ(RunLockup(arguments).exitCode, 2) << arguments[1];
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

// Two games on one store would both spend the same coins and win the same lot; the second one is turned
// away before it touches anything, while reading the store beside the running game still works.
TEST(HeadlessRunTest, ASecondGameOnTheSameFolderIsTurnedAwayWithStatusFour) {
    TempDirectory data;
    const pid_t first =
        StartLockup({"--headless", "--frames", "100000000", "--data-dir", data.path().string()});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    auto launched = [&data] {
        return RunLockup({"prefs", "get", "GameLaunchCount", "--data-dir", data.path().string()}).exitCode ==
               0;
    };
    // The count can be read only once the first game has opened the folder and saved, so from here
    // on it is known to hold it. Without this wait the second game could get there first.
    while (!launched() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));

    EXPECT_EQ(RunLockup({"--headless", "--seconds", "1", "--data-dir", data.path().string()}).exitCode, 4);
    // Commands that change the store are refused just like a second game, whereas the read in Dump
    // below succeeds.
    EXPECT_EQ(RunLockup({"prefs", "clear", "--data-dir", data.path().string()}).exitCode, 4);
    EXPECT_EQ(
        RunLockup({"prefs", "set", "CoinsAmount", "int", "5", "--data-dir", data.path().string()}).exitCode,
        4);
    EXPECT_EQ(Dump(data).at("GameLaunchCount").at("value"), 1) << "the second game never started";

    // The process must be signalled and then reaped before the folder is tried again, otherwise
    // the last run could still meet the first game.
    ASSERT_EQ(kill(first, SIGTERM), 0);
    int status = 0;
    waitpid(first, &status, 0);
    EXPECT_EQ(RunLockup({"--headless", "--seconds", "1", "--data-dir", data.path().string()}).exitCode, 0)
        << "the folder is free once the first game is gone";
}

// The game's own data with an empty auction catalogue: nothing to play, so the run says so and fails.
TEST(HeadlessRunTest, ARunWithoutAnyAuctionFailsWithStatusFive) {
    // A private copy of the executable and its assets lets the catalogue be emptied without
    // touching the source tree that other tests use.
    TempDirectory install;
    const std::filesystem::path executable = install.path() / "lockup";
    std::filesystem::copy_file(testing_support::LockupExecutable(), executable);
    std::filesystem::copy(LOCKUP_SOURCE_ASSETS_DIR, install.path() / "assets",
                          std::filesystem::copy_options::recursive);
    // The unnamed stream is destroyed at the end of this statement, so the new catalogue is
    // flushed and closed before the game starts. Truncation drops the copied content.
    std::ofstream(install.path() / "assets" / "auctions" / "catalogue.json", std::ios::trunc)
        << R"({"auctions": []})";

    const auto result = testing_support::RunLockupAt(
        executable, {"--headless", "--seconds", "5", "--data-dir", (install.path() / "data").string()});
    EXPECT_EQ(result.exitCode, 5);
}

TEST(HeadlessRunTest, BenchPrintsItsFiguresAndTheSettledGameSceneAllocatesNothing) {
    const auto result = RunLockup({"--bench", "--frames", "30"});
    ASSERT_EQ(result.exitCode, 0);
    const nlohmann::json figures = nlohmann::json::parse(result.out);
    EXPECT_EQ(figures.at("frames"), 30);
    EXPECT_GT(figures.at("frame_ms_median").get<double>(), 0.0);
    // The 99th percentile of a set of frame times cannot lie below its median, whatever the speed
    // of the machine, so no absolute timing is assumed.
    EXPECT_GE(figures.at("frame_ms_p99").get<double>(), figures.at("frame_ms_median").get<double>());
    const nlohmann::json& allocations = figures.at("allocations_per_frame");
    if (!allocations.is_null()) {  // null: a sanitizer build
        EXPECT_EQ(allocations.get<double>(), 0.0);
    }
    // Without a display there is no OpenGL figure; with one it has the same fields.
    const nlohmann::json& opengl = figures.at("opengl");
    if (!opengl.is_null()) {
        EXPECT_GT(opengl.at("frame_ms_median").get<double>(), 0.0);
    }
}

}  // namespace

namespace {

// The testers' tools are on only in a debug build; the version line tells a tester which one runs.
TEST(VersionTest, TheVersionLineSaysWhetherThisIsTheDebugOrThePlayersBuild) {
    const auto result = RunLockup({"--version"});
    ASSERT_EQ(result.exitCode, 0);
    // The comparison covers the whole output, including the single newline, so extra text on
    // standard output fails the test.
    const std::string expected = std::string("lockup ") + LOCKUP_VERSION +
                                 (LOCKUP_IS_DEBUG_BUILD ? " (debug build)" : " (player build)") + "\n";
    EXPECT_EQ(result.out, expected);
}

}  // namespace
