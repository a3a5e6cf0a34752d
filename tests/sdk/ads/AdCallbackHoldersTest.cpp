/*
 * Tests the callback holders of a rewarded video request and the error type handed to failure
 * callbacks. A holder takes over the global subscribers, adds the caller's own, and passes its
 * placement to them when an event is raised. The tests record the calls made, which shows both who
 * was reached and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/ads/events/IAdNetworkError.h"
#include "sdk/ads/events/RewardVideoEvents.h"

using VelmoraSDKSlim::IAdNetworkError;
using VelmoraSDKSlim::RewardVideoEvents;

namespace {

TEST(AdCallbackHoldersTest,
     ARequestStartsWithTheGlobalSubscribersOfThatMomentAndPlacementNoneKeepsTheLastOne) {
    RewardVideoEvents global;
    RewardVideoEvents holder;
    std::vector<std::string> calls;
    global.CloseEvent.Add(
        [&](const std::string& placement, bool) { calls.push_back("global " + placement); });

    // The third callback is the one for closing. It joins after the global subscriber, so a single
    // OnClosed runs the global one first and then the caller's.
    holder.ResetCallbacks(
        global, {}, {}, [&](const std::string& placement, bool) { calls.push_back("first " + placement); },
        {}, "LevelCompleted_ClaimRV");
    holder.OnClosed(true);
    // The first caller's callback is gone with the next request, whose "None" keeps the placement.
    holder.ResetCallbacks(
        global, {}, {}, [&](const std::string& placement, bool) { calls.push_back("second " + placement); },
        {}, "None");
    holder.OnClosed(false);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"global LevelCompleted_ClaimRV", "first LevelCompleted_ClaimRV",
                                        "global LevelCompleted_ClaimRV", "second LevelCompleted_ClaimRV"}));
}

TEST(AdCallbackHoldersTest, ASubscriberThatIsGoneIsSkippedEvenInCopiesMadeBefore) {
    RewardVideoEvents global;
    RewardVideoEvents holder;
    int calls = 0;
    // Serves only as a lifetime token; the number in it is not used.
    auto lifetime = std::make_shared<int>(0);
    global.OpenEvent.Add([&](const std::string&) { ++calls; }, lifetime);
    // The copy is made while the token is still alive, so the holder has to check the token when
    // the event is raised, not when it is copied.
    holder.InjectCallBacks(global, true);
    lifetime.reset();
    holder.OnOpened();
    global.OnOpened();
    EXPECT_EQ(calls, 0);
}

TEST(IAdNetworkErrorTest, ATextCodeIsReadAsADecimalIntegerOrElseZero) {
    struct Case {
        const char* text;
        int code;
    };
    // A text counts as a whole or not at all: 12abc is not read as 12, and 99999999999 is too
    // large for a 32-bit int, so both give 0.
    for (const Case test :
         {Case{"3", 3}, Case{"-17", -17}, Case{"12abc", 0}, Case{"", 0}, Case{"99999999999", 0}}) {
        const IAdNetworkError error(std::string(test.text), "why");
        EXPECT_EQ(error.getCode(), test.code) << test.text;
        EXPECT_EQ(error.ToString(), std::to_string(test.code) + " : why") << test.text;
    }
}

}  // namespace
