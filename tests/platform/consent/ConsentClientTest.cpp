/*
 * Walks the consent client through information requests, the consent form and its stored answer. A
 * request moves the status from Unknown to NotRequired or Required; with Required, the form has to
 * be answered before ads may be requested. Answers to the caller arrive while the test world
 * steps, so a test steps frames before checking callbacks. The answer lives in the engine's
 * preferences, which lets a second client on the same store pick it up.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/consent/ConsentClient.h"
#include "platform/consent/TcfConsentStore.h"
#include "tests/support/TestWorld.h"

using namespace platform::consent;

namespace {

constexpr const char* kTestDevice = "0123456789ABCDEF0123456789ABCDEF";

struct ConsentRig {
    // The client works on the world's preferences and dispatcher, so world is declared before it
    // and outlives it.
    explicit ConsentRig(ConsentClientSettings settings = {})
        : client(settings, world.engine().prefs(), world.engine().dispatcher(), world.dataDirectory()) {}

    // Sends an information request and steps until it is answered; returns its error, if any.
    std::optional<FormError> Update(ConsentRequestParameters parameters = {}) {
        bool answered = false;
        std::optional<FormError> result;
        client.RequestConsentInfoUpdate(parameters, [&](std::optional<FormError> error) {
            answered = true;
            result = error;
        });
        // The limit of 120 frames turns a request that is never answered into a failed check
        // instead of an endless loop. An empty result means success only when that check has
        // passed.
        for (int frame = 0; frame < 120 && !answered; ++frame)
            world.Step();
        EXPECT_TRUE(answered);
        return result;
    }

    testing_support::TestWorld world;
    ConsentClient client;
};

// The debug geography takes effect only if the device's own hashed id is in the list given here,
// so the caller picks the device to test a match or a mismatch.
ConsentRequestParameters DebugGeographyEea(const char* device) {
    return {false, ConsentDebugSettings{DebugGeography::EEA, {device}}};
}

TEST(ConsentClientTest, TheRegionAndTheDebugGeographyOfATestDecideWhetherConsentIsRequired) {
    struct Case {
        const char* name;
        bool inRegion;
        std::optional<ConsentRequestParameters> parameters;
        ConsentStatus status;
    };
    // The last two cases lie outside the region and ask for the same debug geography. They differ
    // only in the listed device, which shows that a foreign id such as "FFFF" leaves the real
    // region in force.
    const Case cases[] = {
        {"outside the region", false, std::nullopt, ConsentStatus::NotRequired},
        {"inside the region", true, std::nullopt, ConsentStatus::Required},
        {"debug geography on the test device", false, DebugGeographyEea(kTestDevice),
         ConsentStatus::Required},
        {"debug geography on another device", false, DebugGeographyEea("FFFF"), ConsentStatus::NotRequired},
    };
    for (const Case& test : cases) {
        ConsentClientSettings settings;
        settings.inRegulatedRegion = test.inRegion;
        settings.deviceHashedId = kTestDevice;
        ConsentRig rig(settings);
        // Being in or out of the region is not reported until the first request has been answered.
        EXPECT_EQ(rig.client.GetConsentStatus(), ConsentStatus::Unknown) << test.name;
        EXPECT_FALSE(rig.Update(test.parameters.value_or(ConsentRequestParameters{}))) << test.name;
        EXPECT_EQ(rig.client.GetConsentStatus(), test.status) << test.name;
        // Without a stored answer, ads are allowed only where consent is not required; Required
        // blocks them until the form has been answered.
        EXPECT_EQ(rig.client.CanRequestAds(), test.status == ConsentStatus::NotRequired) << test.name;
    }
}

TEST(ConsentClientTest, TheAnswerToTheFormIsKeptUnderTheTcfKeysAndHoldsForTheNextLaunch) {
    for (const bool personalised : {true, false}) {
        ConsentClientSettings settings;
        settings.inRegulatedRegion = true;
        ConsentRig rig(settings);
        rig.Update();
        bool dismissed = false;
        rig.client.LoadAndShowConsentFormIfRequired([&](std::optional<FormError> error) {
            EXPECT_FALSE(error);
            dismissed = true;
        });
        // The form is up as soon as the call returns, without a step. ASSERT is used because
        // answering makes no sense if no form is shown.
        ASSERT_EQ(rig.client.ShownForm(), ConsentClient::Form::Consent);
        EXPECT_FALSE(rig.client.CanRequestAds());
        rig.client.Answer(personalised);
        // The dismissal callback is delivered on a later frame, so dismissed is checked only after
        // this step.
        rig.world.Step();
        EXPECT_TRUE(dismissed);
        // Obtained means that the user has answered, not that they agreed: ads may be requested
        // after a refusal too, and only personalisation depends on the answer.
        EXPECT_EQ(rig.client.GetConsentStatus(), ConsentStatus::Obtained);
        EXPECT_TRUE(rig.client.CanRequestAds());
        engine::PreferenceStore& prefs = rig.world.engine().prefs();
        EXPECT_EQ(prefs.GetInt(TcfConsentStore::kGdprAppliesKey), 1);
        // One digit per purpose, 1 for consent and 0 for refusal. MayPersonalize is derived from
        // these stored keys, not from the client's memory.
        EXPECT_EQ(prefs.GetString(TcfConsentStore::kPurposeConsentsKey),
                  personalised ? "1111111111" : "0000000000");
        EXPECT_EQ(TcfConsentStore(prefs).MayPersonalize(), personalised);

        // A later launch reads the stored answer: no form again.
        ConsentClient next(settings, prefs, rig.world.engine().dispatcher(), rig.world.dataDirectory());
        EXPECT_EQ(next.GetConsentStatus(), ConsentStatus::Obtained);
    }
}

TEST(ConsentClientTest, ConfiguredFailuresAnswerTheFirstRequestsAndFormLoadsWithAnError) {
    ConsentClientSettings settings;
    settings.inRegulatedRegion = true;
    settings.failedUpdates = 1;
    settings.failedFormLoads = 1;
    ConsentRig rig(settings);
    // The single configured failure is used up here. The status stays Unknown, and the second
    // request then succeeds.
    EXPECT_TRUE(rig.Update());
    EXPECT_EQ(rig.client.GetConsentStatus(), ConsentStatus::Unknown);
    EXPECT_FALSE(rig.Update());
    std::vector<bool> formErrors;
    // The first attempt spends the configured load failure and reports an error. The second shows
    // the form, whose callback waits for an answer that is not given, so just one entry is
    // collected.
    for (int attempt = 0; attempt < 2; ++attempt) {
        rig.client.LoadAndShowConsentFormIfRequired(
            [&](std::optional<FormError> error) { formErrors.push_back(error.has_value()); });
        rig.world.Step();
    }
    EXPECT_EQ(formErrors, std::vector<bool>{true});
    EXPECT_EQ(rig.client.ShownForm(), ConsentClient::Form::Consent);
}

}  // namespace
