/*
 * Exercises the kiv dump and write commands from the shell: a settings file is turned into JSON,
 * JSON is turned back into a settings file, and bad input is refused. RunKiv feeds standard input
 * from a file and captures both output streams in files, since these tests need input and error
 * text that RunLockup does not handle. Its three working files stay in the scratch folder, which
 * the check for leftover files has to count.
 */
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/app/e2e/LockupProcess.h"
#include "tests/support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;

// Result of one command. The exit code stays -1 unless the process ended normally.
struct KivRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Binary mode keeps each byte as it is, which the byte-for-byte comparisons need. A file that
// cannot be opened reads as an empty string.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// `lockup kiv ACTION FILE` with `input` on standard input and both outputs kept.
KivRun RunKiv(const testing_support::TempDirectory& scratch, const std::string& action, const fs::path& file,
              const std::string& input = "") {
    const fs::path in = scratch.path() / "stdin.txt";
    const fs::path out = scratch.path() / "stdout.txt";
    const fs::path err = scratch.path() / "stderr.txt";
    WriteText(in, input);
    // The quotes keep paths with spaces in one piece; a path must not contain a single quote
    // itself. The action is passed bare, so it has to be a plain word.
    const std::string command = "'" + testing_support::LockupExecutable().string() + "' kiv " + action +
                                " '" + file.string() + "' < '" + in.string() + "' > '" + out.string() +
                                "' 2> '" + err.string() + "'";
    const int status = std::system(command.c_str());
    // system returns a wait status, not an exit code, so it has to be unpacked. The outputs are
    // read only after the command has finished, and the next call overwrites them.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(out), ReadText(err)};
}

const fs::path kFixture = fs::path(LOCKUP_SOURCE_DIR) / "tests/crosspromo/data/basic.kiv";

TEST(KivCommandRunTest, DumpsTheFixtureAndWritesItBackByteForByte) {
    testing_support::TempDirectory scratch;
    const KivRun dump = RunKiv(scratch, "dump", kFixture);
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    const nlohmann::ordered_json record = nlohmann::ordered_json::parse(dump.out);
    EXPECT_EQ(record["remoteSettings_KIV"]["admobGPAppID"], "ca-app-pub-3940256099942544~3347511713");
    EXPECT_EQ(record["appsList"]["gameList"][1]["appTitle"], "Tiny Farm");
    EXPECT_EQ(record["moreGamesGroup"]["appNames_GP"].size(), 4u);

    const fs::path copy = scratch.path() / "KIV_SettingsFile.kiv";
    // The dump is passed on exactly as printed, not re-serialised from the parsed record, so the
    // two commands are tested directly against each other.
    const KivRun write = RunKiv(scratch, "write", copy, dump.out);
    ASSERT_EQ(write.exitCode, 0) << write.err;
    EXPECT_EQ(ReadText(copy), ReadText(kFixture));
}

TEST(KivCommandRunTest, NullsAndMissingKeysRoundTrip) {
    testing_support::TempDirectory scratch;
    const fs::path file = scratch.path() / "nulls.kiv";
    // Covers four cases at once: an explicit null stays null, a missing text becomes an empty
    // string, a missing group becomes one with empty lists, and an unknown key is dropped.
    const KivRun write = RunKiv(scratch, "write", file,
                                R"({"remoteSettings_KIV": {"vornaAdsGP": null, "moreGamesGroup": "M"},
                                    "creativeGroup": null, "unknown": 1})");
    ASSERT_EQ(write.exitCode, 0) << write.err;
    const KivRun dump = RunKiv(scratch, "dump", file);
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    const nlohmann::ordered_json record = nlohmann::ordered_json::parse(dump.out);
    EXPECT_TRUE(record["remoteSettings_KIV"]["vornaAdsGP"].is_null());
    EXPECT_EQ(record["remoteSettings_KIV"]["vornaAdsIOS"], "");
    EXPECT_EQ(record["remoteSettings_KIV"]["moreGamesGroup"], "M");
    EXPECT_TRUE(record["creativeGroup"].is_null());
    EXPECT_EQ(record["moreGamesGroup"],
              (nlohmann::ordered_json{{"appNames_GP", nlohmann::ordered_json::array()},
                                      {"appNames_IOS", nlohmann::ordered_json::array()}}));
    EXPECT_FALSE(record.contains("unknown"));
}

TEST(KivCommandRunTest, UnreadableFilesExitWithOneAndAReason) {
    testing_support::TempDirectory scratch;
    const std::string fixture = ReadText(kFixture);
    // Half of a valid file starts correctly and then ends too soon, while the plain text is wrong
    // from its first byte. The third name in the loop is never created.
    WriteText(scratch.path() / "cut.kiv", fixture.substr(0, fixture.size() / 2));
    WriteText(scratch.path() / "text.kiv", "not a settings file");
    for (const char* name : {"cut.kiv", "text.kiv", "missing.kiv"}) {
        const KivRun dump = RunKiv(scratch, "dump", scratch.path() / name);
        EXPECT_EQ(dump.exitCode, 1) << name;
        // A failed dump must print nothing on standard output, so a caller cannot mistake part of
        // a record for a whole one. The reason goes to standard error and names the file.
        EXPECT_TRUE(dump.out.empty()) << name;
        EXPECT_NE(dump.err.find(name), std::string::npos) << name << ": " << dump.err;
    }
}

TEST(KivCommandRunTest, BadJsonExitsWithTwoAndLeavesTheFileAsItWas) {
    testing_support::TempDirectory scratch;
    const fs::path file = scratch.path() / "KIV_SettingsFile.kiv";
    // Each input is paired with text its error must contain: broken syntax, a wrong type deep
    // inside, reported with its full path, and valid JSON whose top level is an array.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"appsList\": ", "not JSON"},
        {R"({"appsList": {"gameList": [{"quantityVideo": "two"}]}})", "appsList.gameList[0].quantityVideo"},
        {"[1, 2]", "expected an object"},
    };
    for (const auto& [input, reason] : cases) {
        // Every input is tried twice: with no file, which must not appear, and then over a copy of
        // the fixture, which must keep its bytes.
        fs::remove(file);
        KivRun write = RunKiv(scratch, "write", file, input);
        EXPECT_EQ(write.exitCode, 2) << input;
        EXPECT_NE(write.err.find(reason), std::string::npos) << input << ": " << write.err;
        EXPECT_FALSE(fs::exists(file)) << input;

        fs::copy_file(kFixture, file);
        write = RunKiv(scratch, "write", file, input);
        EXPECT_EQ(write.exitCode, 2) << input;
        EXPECT_EQ(ReadText(file), ReadText(kFixture)) << input;
    }
    // The four entries are RunKiv's stdin.txt, stdout.txt and stderr.txt plus the settings file.
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()), 4)
        << "no temporary file is left beside the settings file";
}

TEST(KivCommandRunTest, MisusedArgumentsExitWithTwo) {
    // No action, no file, an unknown action and one file too many. The lists have 1 to 4 words, so
    // the size printed on failure identifies the case.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"kiv"}, {"kiv", "dump"}, {"kiv", "show", "file.kiv"}, {"kiv", "dump", "a.kiv", "b.kiv"}}) {
        EXPECT_EQ(testing_support::RunLockup(arguments).exitCode, 2) << arguments.size();
    }
}

}  // namespace
