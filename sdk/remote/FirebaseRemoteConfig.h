#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "sdk/remote/FirebaseValues.h"

namespace platform::firebase {
class ConfigValue;
class RemoteConfig;
}  // namespace platform::firebase

namespace VelmoraSDKSlim {

// The handler of a fetch: true when fresh values were fetched and copied.
using FirebaseRemoteConfigUpdatedEvent = std::function<void(bool i_IsUpdated)>;

// The game's remotely tuned values. Each is declared with its key and default and keeps its last known
// value in the preference store; the defaults handed to the remote-config client are those last known
// values, and a fetch copies the client's values back into the store. The remote settings manager owns the
// one object and decides when its operations run.
class FirebaseRemoteConfigBase {
public:
    using BoxedValue = std::variant<std::string, int, bool>;
    using Holder =
        std::variant<FirebaseStringValue*, FirebaseIntValue*, FirebaseFloatValue*, FirebaseBoolValue*>;

    FirebaseRemoteConfigBase() = default;
    virtual ~FirebaseRemoteConfigBase() = default;
    // The holders are listed by address, so the object stays where it was made.
    FirebaseRemoteConfigBase(const FirebaseRemoteConfigBase&) = delete;
    FirebaseRemoteConfigBase& operator=(const FirebaseRemoteConfigBase&) = delete;

    // Handed to the client as its cache expiration in ticks of 100 ns, so a fetch never reuses the cache.
    int FetchTimeSpanHours = 6;
    // The generation of the stored values: a build with another tag discards them once.
    std::string FlushDeviceConfig = "1";
    FirebaseStringValue ConfigVersion{"ConfigVersion", "0.1"};
    FirebaseIntValue MaxContinueAmount{"MaxContinueAmount", 1};
    FirebaseStringValue ABTestVersion{"ABTestVersion", ""};
    FirebaseBoolValue IsAdsEnabled{"IsAdsEnabled", true};
    FirebaseBoolValue IsBannerEnabled{"IsBannerEnabled", true};
    FirebaseBoolValue IsInterstitialEnabled{"IsInterstitialEnabled", true};
    FirebaseBoolValue IsRewardVideosEnabled{"IsRewardVideosEnabled", true};
    FirebaseBoolValue InterstitalSessionStartEnabled{"InterstitalSessionStartEnabled", false};
    FirebaseIntValue InterstitialLevelCompleteCounter{"InterstitialLevelCompleteCounter", 0};
    FirebaseIntValue InterstitialLevelFailedCounter{"InterstitialLevelFailedCounter", 0};
    FirebaseIntValue InterstitialMinLevel{"InterstitialMinLevel", 0};
    FirebaseIntValue RewardVideoCoolDown{"RewardVideoCoolDown", 0};
    FirebaseIntValue InterstitialCoolDown{"InterstitialCoolDown", 0};
    FirebaseBoolValue IsTestSuiteEnabled{"IsTestSuiteEnabled", false};
    FirebaseBoolValue IsRateUsEnabled{"IsRateUsEnabled", true};
    // Keyed by remote key, in the order added.
    std::vector<std::pair<std::string, BoxedValue>> ConfigDefaults;

    bool IsInterstitialTimeBased() const {
        return RewardVideoCoolDown.Value() > 0 || InterstitialCoolDown.Value() > 0;
    }
    bool IsInterstitialOrRewardVideoDisabled() const {
        return RewardVideoCoolDown.Value() <= 0 || InterstitialCoolDown.Value() <= 0;
    }

    // Defaults, the flush check and the diagnostic listing.
    virtual void Awake();
    virtual void SetDefaults();
    // Hands the defaults to the client once the Firebase app is ready.
    virtual void OnFirebaseInitialized();
    // Copies the client's current values into the holders, in the order of SetDefaults; a boolean that is
    // not a boolean word ends the copy there.
    virtual void RefrectPropertiesSafe();

    // Fetches, activates and copies; the handler hears the outcome once (a null handler is skipped).
    void Fetch(FirebaseRemoteConfigUpdatedEvent i_CompletionHandler);
    std::string PrintRemoteConfigValues() const;
    // The value's text as a 32-bit decimal integer, or the default when it is not one.
    int GetIntSafe(const platform::firebase::ConfigValue& i_ConfigValue, int i_DefaultValue);

protected:
    // Every holder in the order of SetDefaults and RefrectPropertiesSafe. A game with more remote values
    // appends its own.
    virtual std::vector<Holder> Holders();

private:
    static platform::firebase::RemoteConfig* Client();
    void FlushCheck();

    int m_DummyInt = 0;
    // Fetch completions check it, so one arriving after this object is gone does nothing.
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

// This game's values: the studio's set and the game's own after it.
class FirebaseRemoteConfig : public FirebaseRemoteConfigBase {
public:
    // Seconds of play between the auction manager's ad breaks; testers shorten it to reach a break sooner.
    FirebaseIntValue AdBreakInterval{"AdBreakInterval", 90};

    void SetDefaults() override { FirebaseRemoteConfigBase::SetDefaults(); }
    void RefrectPropertiesSafe() override { FirebaseRemoteConfigBase::RefrectPropertiesSafe(); }

protected:
    std::vector<Holder> Holders() override {
        std::vector<Holder> holders = FirebaseRemoteConfigBase::Holders();
        holders.emplace_back(&AdBreakInterval);
        return holders;
    }
};

}  // namespace VelmoraSDKSlim
