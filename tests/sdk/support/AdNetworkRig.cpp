/*
 * Builds an ads manager with its AdMob network over an ad client and drives them frame by frame.
 * Construction runs from the world to the client, then the network objects, then the manager
 * component. Both stepping methods go through StepFrame, which keeps the client's clock in line
 * with the engine and waits for its answers, so a test sees settled state after each frame.
 */
#include "tests/sdk/support/AdNetworkRig.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/ads/AdClient.h"
#include "platform/ads/AdScreen.h"
#include "platform/consent/TcfConsentStore.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/admob/AdmobBanner.h"
#include "sdk/ads/admob/AdmobInterstitial.h"
#include "sdk/ads/admob/AdmobMediation.h"
#include "sdk/ads/admob/AdmobRewardVideo.h"

namespace testing_support {

namespace {

// The stored-consent function keeps a reference to the preferences and reads them on each call, so
// an answer changed during a test counts from the next call. The world must therefore outlive the
// client that holds it.
std::function<bool()> MayPersonalize(TestWorld& world, AdPersonalisation personalisation) {
    if (personalisation == AdPersonalisation::Allowed) return [] { return true; };
    engine::PreferenceStore& prefs = world.engine().prefs();
    return [&prefs] { return platform::consent::TcfConsentStore(prefs).MayPersonalize(); };
}

platform::ads::AdClient& RegisterClient(TestWorld& world, std::string_view clientSettings,
                                        AdPersonalisation personalisation) {
    std::vector<std::string> warnings;
    auto settings =
        platform::ads::AdClientSettings::FromJson(nlohmann::json::parse(clientSettings), warnings);
    // The message is evaluated only when the check fails, so front() is not reached on an empty
    // list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    return world.engine().services().Register(std::make_unique<platform::ads::AdClient>(
        std::move(settings), world.dataDirectory(), MayPersonalize(world, personalisation), 1));
}

engine::GameObject& BuildNetwork(TestWorld& world) {
    world.Create("Ad Screen").AddComponent<platform::ads::AdScreen>();
    engine::GameObject& manager = world.Create("AdsManager");
    engine::GameObject& network = world.Create("AdmobMediation", &manager.transform());
    network.AddComponent<VelmoraSDKSlim::AdmobMediation>();
    world.Create("Banner", &network.transform()).AddComponent<VelmoraSDKSlim::AdmobBanner>();
    world.Create("Interstitial", &network.transform()).AddComponent<VelmoraSDKSlim::AdmobInterstitial>();
    world.Create("Rewarded", &network.transform()).AddComponent<VelmoraSDKSlim::AdmobRewardVideo>();
    return manager;
}

}  // namespace

// The initialisers depend on the members' declaration order in the header. The client is
// registered before any network object is created, and AdsManager is added last, when its children
// are already in place.
AdNetworkRig::AdNetworkRig(std::string_view clientSettings, TestWorldOptions worldOptions,
                           AdPersonalisation personalisation)
    : world(worldOptions),
      client(RegisterClient(world, clientSettings, personalisation)),
      manager(BuildNetwork(world)),
      ads(manager.AddComponent<VelmoraSDKSlim::AdsManager>()) {}

AdNetworkRig::~AdNetworkRig() {
    // The client goes before the world, whose engine its worker thread answers.
    world.engine().services().Remove<platform::ads::AdClient>();
}

void AdNetworkRig::StepFrame() {
    world.Step();
    // Comes after the world's step, in which the ad screen sets the clock to engine time without
    // the offset. With the clock moved on by 3600 and the engine at 2 seconds, the client ends the
    // frame at 3602.
    if (m_ClockOffset > 0.0) client.Advance(world.engine().time().unscaledTime() + m_ClockOffset);
    client.WaitUntilIdle();
}

void AdNetworkRig::Step(double seconds) {
    // The small subtraction absorbs rounding: at 60 frames a second, half a second stays 30 frames
    // even if the division lands just above 30, while 0.02 seconds gives 1.2 and so 2 frames.
    const auto frames = static_cast<long>(std::ceil(seconds / world.FrameSeconds() - 1e-6));
    for (long frame = 0; frame < frames; ++frame)
        StepFrame();
}

bool AdNetworkRig::StepUntil(const std::function<bool()>& done, double seconds) {
    for (double waited = 0.0; waited < seconds; waited += world.FrameSeconds()) {
        if (done()) return true;
        StepFrame();
    }
    return done();
}

void AdNetworkRig::StartNetwork() {
    ads.InitMediation();
    // A failed ASSERT leaves only this function, so the calling test runs on unless it checks for
    // the failure itself.
    ASSERT_TRUE(StepUntil([&] { return ads.IsInit(); })) << "the network answered it is ready";
}

std::optional<platform::ads::AdFormat> AdNetworkRig::Showing() const {
    const auto shown = client.FullScreenShowing();
    return shown ? std::optional(shown->format) : std::nullopt;
}

}  // namespace testing_support
