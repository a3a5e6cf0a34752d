/*
 * Checks which requests made through the haptic manager reach the platform's haptics service, and
 * with which arguments. A fake service counts and records calls in place of a real device. The
 * fixture registers it first and builds the manager objects afterwards, so a test only has to call
 * the manager and read the record.
 */
#include <gtest/gtest.h>

#include "platform/haptics/HapticsClient.h"
#include "sdk/core/managers/Managers.h"
#include "sdk/sound/HapticManager.h"
#include "tests/support/TestWorld.h"

using VelmoraSDKSlim::HapticTypes;

namespace {

class FakeHaptics : public platform::HapticsClient {
public:
    struct Request {
        platform::HapticPattern pattern;
        bool defaultToRegularVibrate;
        bool allowLegacy;
        int controllerId;
    };
    std::vector<Request> played;
    int vibrations = 0;

    void Play(platform::HapticPattern pattern, bool regular, bool legacy, int controller) override {
        played.push_back({pattern, regular, legacy, controller});
    }
    void Vibrate() override { ++vibrations; }
};

class HapticManagerTest : public testing::Test {
protected:
    HapticManagerTest() {
        engine::GameObject& root = world.Create("Managers");
        // Nothing here assigns managers->HapticManager, yet the tests use it right after Reset(),
        // so the child has to exist before the root gets its Managers component.
        world.Create("HapticManager", &root.transform()).AddComponent<VelmoraSDKSlim::HapticManager>();
        managers = &root.AddComponent<VelmoraSDKSlim::Managers>();
        managers->Reset();
    }

    testing_support::TestWorld world;
    // Registered during member initialisation, after world and before the constructor body. The
    // engine's services own the fake, and the cast holds because this very object was just handed
    // over.
    FakeHaptics& haptics = static_cast<FakeHaptics&>(
        world.engine().services().Register<platform::HapticsClient>(std::make_unique<FakeHaptics>()));
    VelmoraSDKSlim::Managers* managers = nullptr;
};

TEST_F(HapticManagerTest, PlaysThePatternWithTheDefaultFlags) {
    managers->HapticManager->Haptic(HapticTypes::HeavyImpact);
    ASSERT_EQ(haptics.played.size(), 1u);
    EXPECT_EQ(haptics.played[0].pattern, platform::HapticPattern::HeavyImpact);
    EXPECT_FALSE(haptics.played[0].defaultToRegularVibrate);
    EXPECT_TRUE(haptics.played[0].allowLegacy);
    EXPECT_EQ(haptics.played[0].controllerId, -1);
}

TEST_F(HapticManagerTest, UnknownPatternPlaysSuccess) {
    managers->HapticManager->Haptic(static_cast<HapticTypes>(9));
    ASSERT_EQ(haptics.played.size(), 1u);
    EXPECT_EQ(haptics.played[0].pattern, platform::HapticPattern::Success);
}

TEST_F(HapticManagerTest, DroppedWhenVibrationIsOffOrHapticsAreDisabled) {
    // Each switch is turned off alone, so either one must be enough to drop the request. The last
    // call, with both on, shows that the empty list was not the result of a broken setup.
    world.engine().prefs().SetInt("IsVibrationOn", 0);
    managers->HapticManager->Haptic(HapticTypes::Selection);
    world.engine().prefs().SetInt("IsVibrationOn", 1);
    managers->IsHapticEnabled = false;
    managers->HapticManager->Haptic(HapticTypes::Selection);
    EXPECT_TRUE(haptics.played.empty());

    managers->IsHapticEnabled = true;
    managers->HapticManager->Haptic(HapticTypes::Selection);
    EXPECT_EQ(haptics.played.size(), 1u);
}

TEST_F(HapticManagerTest, DummyFunctionVibrates) {
    managers->HapticManager->DummyFunction();
    EXPECT_EQ(haptics.vibrations, 1);
}

}  // namespace
