/*
 * Drives the ad client on a scratch folder with a hand-moved clock, checking loads, full-screen
 * shows, the outbox records and the parsing of settings. A typical test builds a ClientRig from
 * JSON settings, loads an ad through it, moves the clock and then reads what the callbacks and
 * handlers stored. Those run on the client's worker thread, so a test has to let AdvanceTo wait
 * for the worker before it reads what they stored. Times are absolute on the client's clock, which
 * is why many steps are written as Now() plus a span.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ads/AdClient.h"
#include "tests/support/TempDirectory.h"

using namespace platform::ads;

namespace {

constexpr const char* kUnit = "unit/1";

// A client on a scratch folder whose clock the test moves on.
struct ClientRig {
    // The consent answer reaches the client as a callback that returns the same value on each
    // call, so it is fixed for the life of a rig.
    explicit ClientRig(AdClientSettings settings = {}, bool personalised = true)
        : client(
              std::move(settings), folder.path(), [personalised] { return personalised; }, 1) {}

    // Moves the clock and waits until the worker has answered everything due.
    void AdvanceTo(double seconds) {
        // Advance takes an absolute time, not a step. Without the wait that follows, a test could
        // read its flags while the worker is still running the callbacks that set them.
        client.Advance(seconds);
        client.WaitUntilIdle();
    }

    // Loads one ad and returns it, or the error the load answered.
    std::pair<std::shared_ptr<FullScreenAd>, std::optional<AdError>> LoadNow(AdFormat format,
                                                                             const std::string& id) {
        std::shared_ptr<FullScreenAd> loaded;
        std::optional<AdError> failed;
        std::mutex mutex;
        // The callback writes to this function's locals by reference, so the load must be answered
        // before LoadNow returns. Use it for loads that complete at their latency, not with
        // never_completes.
        client.Load(format, id, [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
            std::lock_guard lock(mutex);
            loaded = std::move(ad);
            failed = error;
        });
        // The latency is looked up per ad unit because ad_units can override the defaults for one
        // id. Advancing by exactly that span is enough, since a load is answered as soon as its
        // latency is reached.
        AdvanceTo(client.Now() + client.settings().BehaviourOf(id).loadLatencySeconds);
        std::lock_guard lock(mutex);
        return {loaded, failed};
    }

    std::vector<nlohmann::json> Outbox() const {
        std::vector<nlohmann::json> records;
        std::ifstream in(folder.path() / "outbox" / "ads.jsonl");
        // Each line holds one JSON record. If the file cannot be opened the loop does not run and
        // the result is empty; a malformed line makes parse throw.
        for (std::string line; std::getline(in, line);)
            records.push_back(nlohmann::json::parse(line));
        return records;
    }

    // Must stay above client: members are built in this order, so the folder exists when its path
    // is handed over, and it is removed only after the client has been destroyed.
    testing_support::TempDirectory folder;
    AdClient client;
};

AdClientSettings Settings(const std::string& json) {
    std::vector<std::string> warnings;
    AdClientSettings settings = AdClientSettings::FromJson(nlohmann::json::parse(json), warnings);
    // A misspelt or out-of-range setting would otherwise fall back to a default and leave the test
    // checking the wrong thing. The front() call is evaluated only when the check fails, so it
    // does not touch an empty vector.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    return settings;
}

TEST(AdClientLoadTest, TheServicesSettingsDecideWhetherALoadFillsAndWithWhichError) {
    struct Case {
        const char* name;
        const char* settings;
        const char* adUnitId;
        std::optional<int> errorCode;  // none: the load returns an ad
    };
    // A fill rate of 1 or 0 takes chance out of the result. The last two cases differ only in the
    // unit overridden: unit/1 is the one loaded, so its override gives no fill, while an override
    // for unit/2 leaves the load on the default rate of 1.
    const Case cases[] = {
        {"fills", R"({"fill_rate": 1})", kUnit, std::nullopt},
        {"never fills", R"({"fill_rate": 0, "error_codes": [2]})", kUnit, AdError::kNetworkError},
        {"an unset id never fills", R"({"fill_rate": 1})", kUnsetAdUnitId, AdError::kInvalidRequest},
        {"an override for one unit", R"({"fill_rate": 1, "ad_units": {"unit/1": {"fill_rate": 0}}})", kUnit,
         AdError::kNoFill},
        {"others keep the defaults", R"({"fill_rate": 1, "ad_units": {"unit/2": {"fill_rate": 0}}})", kUnit,
         std::nullopt},
    };
    for (const Case& test : cases) {
        ClientRig rig(Settings(test.settings));
        const auto [ad, error] = rig.LoadNow(AdFormat::Interstitial, test.adUnitId);
        EXPECT_EQ(ad != nullptr, !test.errorCode.has_value()) << test.name;
        // Both sides are empty for a filled load, so one comparison covers success and failure
        // alike.
        EXPECT_EQ(error ? std::optional<int>(error->code) : std::nullopt, test.errorCode) << test.name;
    }
}

TEST(AdClientLoadTest, ALoadCompletesOnTheWorkerOnlyOnceItsLatencyHasPassed) {
    ClientRig rig(Settings(R"({"load_latency_seconds": 2})"));
    // Atomic because the worker sets it while the test thread reads it.
    std::atomic<bool> done{false};
    rig.client.Load(AdFormat::Rewarded, kUnit, [&](auto, auto) { done = true; });
    rig.AdvanceTo(1.9);
    EXPECT_FALSE(done);
    rig.AdvanceTo(2.0);
    EXPECT_TRUE(done);
}

TEST(AdClientLoadTest, ALoadThatNeverCompletesNeverCallsBack) {
    ClientRig rig(Settings(R"({"never_completes": true})"));
    std::atomic<bool> done{false};
    rig.client.Load(AdFormat::Interstitial, kUnit, [&](auto, auto) { done = true; });
    // Two hours on the client's clock, far beyond any latency a load would normally have.
    rig.AdvanceTo(7200.0);
    EXPECT_FALSE(done);
}

TEST(FullScreenAdTest, ALoadedAdExpiresAfterAnHourAndAnAppOpenAdAfterFour) {
    struct Case {
        AdFormat format;
        double hours;
    };
    for (const Case test :
         {Case{AdFormat::Interstitial, 1}, Case{AdFormat::Rewarded, 1}, Case{AdFormat::AppOpen, 4}}) {
        ClientRig rig;
        const auto [ad, error] = rig.LoadNow(test.format, kUnit);
        ASSERT_TRUE(ad);
        // Read after LoadNow has moved the clock past the latency, so the age of the ad is counted
        // from its completion and not from the request.
        const double loadedAt = rig.client.Now();
        // Probes both sides of the limit. For one hour the ad can still be shown at 3599 seconds
        // and no longer at 3600, so the limit itself already counts as expired; for an app open ad
        // the two points are 14399 and 14400.
        rig.AdvanceTo(loadedAt + test.hours * 3600.0 - 1.0);
        EXPECT_TRUE(ad->CanShowAd()) << FormatName(test.format);
        rig.AdvanceTo(loadedAt + test.hours * 3600.0);
        EXPECT_FALSE(ad->CanShowAd()) << FormatName(test.format);
    }
}

// What a shown ad reported, as its handlers saw it on the worker.
struct ShowRecord {
    // A failedCode of -1 means that no failure has been reported. The fields are atomic because
    // the handlers write them on the worker.
    std::atomic<int> opened{0}, closed{0}, rewards{0}, failedCode{-1};

    // The handlers keep a pointer to this record, so it must stay in place and alive for as long
    // as the ad can still report.
    void Watch(FullScreenAd& ad) {
        ad.events.OnFullScreenContentOpened.Set([this] { ++opened; });
        ad.events.OnFullScreenContentClosed.Set([this] { ++closed; });
        ad.events.OnFullScreenContentFailed.Set([this](AdError error) { failedCode = error.code; });
    }
};

TEST(FullScreenAdTest, ARewardedVideoPaysOnceAtItsEndAndClosingItEarlyPaysNothing) {
    struct Case {
        const char* name;
        double watchSeconds;
        int rewards;
    };
    for (const Case test : {Case{"closed early", 5.0, 0}, Case{"watched to the end", 16.0, 1}}) {
        ClientRig rig(Settings(R"({"rewarded_video_seconds": 15})"));
        const auto [ad, error] = rig.LoadNow(AdFormat::Rewarded, kUnit);
        ASSERT_TRUE(ad);
        ShowRecord record;
        // Handlers are set before Show so that the opened event cannot be missed.
        record.Watch(*ad);
        ad->Show([&] { ++record.rewards; });
        // With a 15 second video, 5 seconds leaves the reward unearned even after the extra second
        // below, while 16 seconds is past the end and earns it once.
        rig.AdvanceTo(rig.client.Now() + test.watchSeconds);
        rig.AdvanceTo(rig.client.Now() + 1.0);  // a second look after the end pays no more
        // The ad stays on screen after its video has ended; only the tap on the close button takes
        // it down.
        ASSERT_TRUE(rig.client.FullScreenShowing()) << test.name;
        rig.client.TapCloseButton();
        // Moves no time. It only waits for the worker, so the closed handler has run before the
        // counts are read.
        rig.AdvanceTo(rig.client.Now());
        EXPECT_EQ(record.rewards, test.rewards) << test.name;
        EXPECT_EQ(record.opened, 1) << test.name;
        EXPECT_EQ(record.closed, 1) << test.name;
        EXPECT_FALSE(rig.client.FullScreenShowing()) << test.name;
    }
}

TEST(FullScreenAdTest, TheInterstitialsCloseButtonTakesNoTapUntilItsCountdownHasRun) {
    ClientRig rig(Settings(R"({"close_button_delay_seconds": 3})"));
    const auto [ad, error] = rig.LoadNow(AdFormat::Interstitial, kUnit);
    ASSERT_TRUE(ad);
    ad->Show();
    rig.AdvanceTo(rig.client.Now() + 1.0);
    rig.client.TapCloseButton();
    // An assertion that stops the test, because the next line dereferences the result. One of the
    // three seconds has run, so two remain and the early tap changed nothing.
    ASSERT_TRUE(rig.client.FullScreenShowing());
    EXPECT_DOUBLE_EQ(rig.client.FullScreenShowing()->closeButtonInSeconds, 2.0);
    rig.AdvanceTo(rig.client.Now() + 2.0);
    rig.client.TapCloseButton();
    EXPECT_FALSE(rig.client.FullScreenShowing());
}

TEST(FullScreenAdTest, AShowWhileAnotherAdIsOnScreenOrASecondShowOfOneAdFailsToShow) {
    ClientRig rig;
    const auto [first, e1] = rig.LoadNow(AdFormat::Interstitial, kUnit);
    const auto [second, e2] = rig.LoadNow(AdFormat::Rewarded, kUnit);
    ASSERT_TRUE(first && second);
    ShowRecord secondRecord;
    secondRecord.Watch(*second);
    first->Show();
    second->Show();
    rig.AdvanceTo(rig.client.Now());
    // The refused show reports code 4 and leaves the first ad on screen. A second show of an ad
    // already used reports code 1 instead, as checked below.
    EXPECT_EQ(secondRecord.failedCode, 4);
    EXPECT_EQ(rig.client.FullScreenShowing()->format, AdFormat::Interstitial);

    ShowRecord firstRecord;
    firstRecord.Watch(*first);
    first->Show();
    rig.AdvanceTo(rig.client.Now());
    EXPECT_EQ(firstRecord.failedCode, 1);
}

TEST(AdClientOutboxTest, EveryRequestSaysWhetherItWasPersonalised) {
    for (const bool personalised : {true, false}) {
        ClientRig rig({}, personalised);
        rig.LoadNow(AdFormat::Interstitial, kUnit);
        int requests = 0;
        for (const nlohmann::json& record : rig.Outbox()) {
            // The outbox can hold other records too; those with a "call" key are the requests. The
            // count after the loop keeps the test from passing when none was written.
            if (!record.contains("call")) continue;
            ++requests;
            EXPECT_EQ(record.at("personalized"), personalised);
        }
        EXPECT_EQ(requests, 1);
    }
}

// The fill rate of 2 and the error code 9 are both refused and replaced by their defaults, while
// the valid latency of 0.1 beside them is still taken. The test also pins the order of the
// warnings.
TEST(AdClientSettingsTest, AWrongValueKeepsItsDefaultWithAWarningNamingTheKey) {
    std::vector<std::string> warnings;
    const AdClientSettings settings = AdClientSettings::FromJson(
        nlohmann::json::parse(R"({"fill_rate": 2, "error_codes": [9], "load_latency_seconds": 0.1})"),
        warnings);
    EXPECT_DOUBLE_EQ(settings.defaults.fillRate, 1.0);
    EXPECT_EQ(settings.defaults.errorCodes, std::vector<int>{AdError::kNoFill});
    EXPECT_DOUBLE_EQ(settings.defaults.loadLatencySeconds, 0.1);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("ads.fill_rate"), std::string::npos);
    EXPECT_NE(warnings[1].find("ads.error_codes"), std::string::npos);
}

}  // namespace
