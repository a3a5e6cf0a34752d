#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/GameContent.h"
#include "engine/loop/Engine.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/AdClient.h"
#include "platform/consent/ConsentClient.h"
#include "platform/consent/TcfConsentStore.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

// The ad and consent clients in place as the game starts them, the ad client's "ads" settings of the test's
// choosing, then the game scene a few frames in. Returns the ad client.
inline platform::ads::AdClient& StartGameWithAds(TestWorld& world, const nlohmann::json& adSettings,
                                                 platform::consent::ConsentClientSettings consent = {}) {
    engine::Engine& running = world.engine();
    running.services().Register(std::make_unique<platform::consent::ConsentClient>(
        consent, running.prefs(), running.dispatcher(), world.dataDirectory()));
    engine::PreferenceStore& prefs = running.prefs();
    std::vector<std::string> warnings;
    auto settings = platform::ads::AdClientSettings::FromJson(adSettings, warnings);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    auto& client = running.services().Register(std::make_unique<platform::ads::AdClient>(
        std::move(settings), world.dataDirectory(),
        [&prefs] { return platform::consent::TcfConsentStore(prefs).MayPersonalize(); }, 1));
    content::RegisterGameContent(running);
    running.scenes().LoadScene(content::kGameSceneIndex);
    world.Step(5);
    return client;
}

// The clients go before the world, whose engine their worker threads answer.
inline void RemoveAdStandIns(TestWorld& world) {
    world.engine().services().Remove<platform::ads::AdClient>();
    world.engine().services().Remove<platform::consent::ConsentClient>();
}

// A click in the middle of the named element of the active scene, which must be showing.
inline void ClickOn(TestWorld& world, const std::string& name) {
    const engine::Transform* element = world.FindInActiveScene(name);
    ASSERT_NE(element, nullptr) << name;
    ASSERT_TRUE(element->gameObject().activeInHierarchy()) << name;
    world.ClickAt(static_cast<const engine::ui::RectTransform*>(element)->ScreenRect().center());
}

}  // namespace testing_support
