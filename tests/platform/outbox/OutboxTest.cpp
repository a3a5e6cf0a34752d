#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/loop/Engine.h"
#include "platform/outbox/Outbox.h"
#include "tests/platform/support/OutboxRecords.h"
#include "tests/support/TempDirectory.h"

using testing_support::ReadOutbox;

namespace {

std::unique_ptr<engine::Engine> MakeEngine(const std::filesystem::path& data) {
    engine::EngineConfig config;
    config.dataDirectory = data;
    config.assetsDirectory = data;
    auto made = std::make_unique<engine::Engine>(std::move(config));
    made->log().SetEnabled(false);
    return made;
}

TEST(OutboxTest, UnderAnEngineRecordsAreOnDiskOncePausedAndNoneIsLostAtTheEnd) {
    testing_support::TempDirectory data;
    platform::Outbox outbox(data.path(), "service");
    auto engine = MakeEngine(data.path());
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(outbox.Append({{"n", i}}));
    engine->SetPaused(true);
    EXPECT_EQ(ReadOutbox(outbox.File()).size(), 50u);

    engine->SetPaused(false);
    for (int i = 50; i < 60; ++i)
        outbox.Append({{"n", i}});
    engine.reset();

    const auto records = ReadOutbox(outbox.File());
    ASSERT_EQ(records.size(), 60u);
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(records[static_cast<std::size_t>(i)].at("n"), i);
}

TEST(OutboxTest, AFileThatCannotBeWrittenDropsTheRecordWithAndWithoutAnEngine) {
    testing_support::TempDirectory data;
    // A folder in the place of the file.
    std::filesystem::create_directories(data.path() / "outbox" / "service.jsonl");
    platform::Outbox outbox(data.path(), "service");
    EXPECT_FALSE(outbox.Append({{"n", 1}}));

    auto engine = MakeEngine(data.path());
    outbox.Append({{"n", 2}});  // queued: its failure shows once written
    engine->SetPaused(true);
    EXPECT_FALSE(outbox.Append({{"n", 3}}));
}

// A record carries outside text (a link, a data-folder path): bytes that are not UTF-8 become U+FFFD, and the
// line stays one valid JSON object instead of the write aborting the game.
TEST(OutboxTest, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    testing_support::TempDirectory data;
    platform::Outbox outbox(data.path(), "test");
    ASSERT_TRUE(outbox.Append({{"path", "/home/j\xf6rg/data"}}));

    std::ifstream in(outbox.File());
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(nlohmann::json::parse(line).at("path"), "/home/j\xef\xbf\xbdrg/data");
}

}  // namespace
