#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/outbox/Outbox.h"
#include "tests/support/TempDirectory.h"

namespace {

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
