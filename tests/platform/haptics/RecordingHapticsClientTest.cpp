/*
 * Drives the recording haptics client and checks its two outputs: the JSON lines it writes under
 * the data directory, and the strengths it hands to an optional rumble callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/haptics/RecordingHapticsClient.h"
#include "tests/platform/support/OutboxRecords.h"
#include "tests/support/TempDirectory.h"

using testing_support::ReadOutbox;

namespace {

TEST(RecordingHapticsClientTest, RecordsEveryRequestAndRumblesHarderForHeavierPatterns) {
    testing_support::TempDirectory data;
    std::vector<float> strengths;
    // The callback keeps a reference to the vector, so the vector has to be declared before the
    // client and outlive it.
    platform::RecordingHapticsClient client(data.path(),
                                            [&](float strength, double) { strengths.push_back(strength); });
    client.Play(platform::HapticPattern::Selection, false, true, -1);
    client.Play(platform::HapticPattern::HeavyImpact, true, false, 2);
    client.Vibrate();

    const auto records = ReadOutbox(data.path() / "outbox" / "haptics.jsonl");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].at("pattern"), "Selection");
    EXPECT_EQ(records[1].at("pattern"), "HeavyImpact");
    EXPECT_EQ(records[1].at("default_to_regular_vibrate"), true);
    EXPECT_EQ(records[1].at("controller_id"), 2);
    EXPECT_EQ(records[2].at("request"), "vibrate");
    EXPECT_TRUE(records[0].contains("sent_at"));
    // The plain vibrate rumbles too, hence three. Only the order of the first two strengths is
    // checked, so their exact values may change.
    ASSERT_EQ(strengths.size(), 3u);
    EXPECT_LT(strengths[0], strengths[1]);
}

TEST(RecordingHapticsClientTest, WithoutAControllerItOnlyRecords) {
    testing_support::TempDirectory data;
    // Leaving out the callback must not stop the request from being recorded.
    platform::RecordingHapticsClient client(data.path());
    client.Play(platform::HapticPattern::Success, false, true, -1);
    EXPECT_EQ(ReadOutbox(data.path() / "outbox" / "haptics.jsonl").size(), 1u);
}

}  // namespace
