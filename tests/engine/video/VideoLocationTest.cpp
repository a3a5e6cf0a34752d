/*
 * Feeds source strings to LocateVideo and checks either the URL and protocol list it returns or
 * the reason it gives for refusing. One parameterised test covers both outcomes, and the table at
 * the end supplies the cases.
 */
#include <gtest/gtest.h>

#include "engine/video/VideoLocation.h"

using engine::video::LocateVideo;

namespace {

// An empty url switches the meaning of protocols from the exact expected list to a fragment of the
// refusal text.
struct LocationCase {
    const char* source;
    const char* url;        // "" when refused
    const char* protocols;  // or the part of the refusal that says why
};

class VideoLocationTest : public testing::TestWithParam<LocationCase> {};

TEST_P(VideoLocationTest, SourceBecomesWhatTheDemuxerMayOpen) {
    const LocationCase& c = GetParam();
    std::string refusal;
    const auto location = LocateVideo(c.source, refusal);
    if (std::string(c.url).empty()) {
        // The message reads location only when the assertion fails, which is when it holds a
        // value.
        ASSERT_FALSE(location) << c.source << " opens as " << location->url;
        EXPECT_NE(refusal.find(c.protocols), std::string::npos) << refusal;
        return;
    }
    ASSERT_TRUE(location) << refusal;
    EXPECT_EQ(location->url, c.url);
    EXPECT_EQ(location->protocols, c.protocols);
}

// The table pins down the file URL rules: "%20" is decoded to a space, the scheme may be in
// capitals, and the host may be empty or localhost. An escape for a zero byte and one with a
// single digit are both refused.
INSTANTIATE_TEST_SUITE_P(
    Sources, VideoLocationTest,
    testing::Values(
        // A path may hold a colon; the prefix keeps "http:x" from reading as a protocol.
        LocationCase{"/data/VideoInterstitial1.mp4", "file:/data/VideoInterstitial1.mp4", "file"},
        LocationCase{"http:clip.mp4", "file:http:clip.mp4", "file"},
        LocationCase{"file:///srv/KIV/Road%20Rush.mp4", "file:/srv/KIV/Road Rush.mp4", "file"},
        LocationCase{"FILE://localhost/srv/a.mp4", "file:/srv/a.mp4", "file"},
        LocationCase{"https://cdn.example/KIV/VideoNative/A.mp4", "https://cdn.example/KIV/VideoNative/A.mp4",
                     "http,https,tcp,tls"},
        LocationCase{"http://127.0.0.1:8080/a.mp4", "http://127.0.0.1:8080/a.mp4", "http,https,tcp,tls"},
        LocationCase{"", "", "no video source"},
        LocationCase{"ftp://example.com/a.mp4", "", "'ftp' is not supported"},
        LocationCase{"rtmp://example.com/live", "", "'rtmp' is not supported"},
        LocationCase{"file://otherhost/a.mp4", "", "does not name a local file"},
        LocationCase{"file:///a%00.mp4", "", "bad escape"},
        LocationCase{"file:///a%2.mp4", "", "bad escape"}));

}  // namespace
