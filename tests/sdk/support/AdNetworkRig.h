#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/ads/AdFormat.h"
#include "tests/support/TestWorld.h"

namespace platform::ads {
class AdClient;
}

namespace VelmoraSDKSlim {
class AdsManager;
}

namespace testing_support {

// What the ad client answers when a request asks whether it may be personalised: always yes, or, as the game
// wires it, the consent answer stored in the preferences at that moment.
enum class AdPersonalisation { Allowed, StoredConsent };

// The ads manager with an AdMob network of one floor each (banner, interstitial, rewarded) over the ad
// client stand-in, and the ad screen that draws the client's ads and moves its clock on with the engine's
// unscaled time. The clock can be moved on further (hours, for the expiry of held ads); from then on every
// frame sets it to the engine's time plus what it was moved on by. Every frame ends with the client's
// answers delivered.
class AdNetworkRig {
public:
    explicit AdNetworkRig(std::string_view clientSettings = "{}", TestWorldOptions worldOptions = {},
                          AdPersonalisation personalisation = AdPersonalisation::Allowed);
    ~AdNetworkRig();
    AdNetworkRig(const AdNetworkRig&) = delete;
    AdNetworkRig& operator=(const AdNetworkRig&) = delete;

    // The frames that make up `seconds` of game time (a part of a frame counts as a frame).
    void Step(double seconds);
    // Steps frames until `done` holds, for at most `seconds` of game time; answers whether it held.
    bool StepUntil(const std::function<bool()>& done, double seconds = 30.0);
    // The network is started and answers it is ready.
    void StartNetwork();
    // The kind of full-screen ad on screen.
    std::optional<platform::ads::AdFormat> Showing() const;
    void MoveClockOn(double seconds) { m_ClockOffset += seconds; }

    TestWorld world;
    platform::ads::AdClient& client;
    // The ads manager's object, for components that sit beside the network.
    engine::GameObject& manager;
    VelmoraSDKSlim::AdsManager& ads;

private:
    void StepFrame();

    double m_ClockOffset = 0.0;
};

}  // namespace testing_support
