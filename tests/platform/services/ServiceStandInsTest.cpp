#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/loop/Engine.h"
#include "platform/ads/AdClient.h"
#include "platform/services/ServiceStandIns.h"
#include "platform/tracking/TrackingAuthorization.h"
#include "tests/support/TestWorld.h"

namespace {

// The ad client and the tracking status read the one services settings file the other stand-ins read: the
// shipped values, with the data directory's file changing only the keys it names.
TEST(ServiceStandInsTest, TheAdAndTrackingStandInsReadTheShippedSettingsOverriddenKeyByKey) {
    testing_support::TestWorld world;
    engine::Engine& engine = world.engine();
    std::ifstream shippedFile(engine.resources().AssetsRoot() / "settings" / "Services.json");
    const nlohmann::json shipped = nlohmann::json::parse(shippedFile);
    // Stops the test here if the section is absent, because indexing a const JSON object with a
    // missing key is undefined.
    ASSERT_TRUE(shipped.contains("ads"));
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before registration reads it.
    std::ofstream(world.dataDirectory() / "services.json")
        << R"({"ads": {"rewarded_video_seconds": 4, "ad_units": {"unit/9": {"fill_rate": 0}}},
              "tracking": {"status": "denied"}})";

    platform::RegisterServiceStandIns(engine, world.dataDirectory(), 1);

    const auto* ads = engine.services().Get<platform::ads::AdClient>();
    ASSERT_NE(ads, nullptr);
    EXPECT_DOUBLE_EQ(ads->settings().rewardedVideoSeconds, 4.0);
    EXPECT_DOUBLE_EQ(ads->settings().closeButtonDelaySeconds,
                     shipped["ads"]["close_button_delay_seconds"].get<double>());
    // The override gives unit/9 its own fill rate, while unit/1, which it does not name, gets the
    // general latency.
    EXPECT_DOUBLE_EQ(ads->settings().BehaviourOf("unit/9").fillRate, 0.0);
    EXPECT_DOUBLE_EQ(ads->settings().BehaviourOf("unit/1").loadLatencySeconds,
                     shipped["ads"]["load_latency_seconds"].get<double>());
    const auto* tracking = engine.services().Get<platform::tracking::TrackingAuthorization>();
    ASSERT_NE(tracking, nullptr);
    EXPECT_EQ(tracking->GetStatus(), platform::tracking::AuthorizationStatus::Denied);
    EXPECT_FALSE(world.logs().Contains("services settings:")) << "no value of the shipped file is refused";
}

}  // namespace
