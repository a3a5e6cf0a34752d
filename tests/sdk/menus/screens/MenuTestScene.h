#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/core/gamestate/GameManager.h"
#include "sdk/core/settings/GameConfig.h"
#include "sdk/core/utils/ExtensionMethods.h"
#include "sdk/menus/manager/MenuManager.h"
#include "sdk/menus/manager/MenuScreensRefs.h"
#include "sdk/menus/screens/builders/ScreenBuilders.h"
#include "sdk/sound/SoundManager.h"
#include "tests/sdk/core/support/ScopedOverride.h"
#include "tests/sdk/menus/hud/HudTestScene.h"

namespace menu_test {

// An ads manager with a rewarded video whenever the test says so; it keeps the callbacks of the last show
// request so the test can close the video either way.
class FakeAds : public VelmoraSDKSlim::AdsManager {
public:
    bool videoReady = false;
    int shows = 0;
    std::string placement;
    AdCallback closeWithSuccess;
    AdCallback closeWithFail;

    bool IsRewardVideoLoaded() const override { return videoReady; }
    void ShowRewardVideo(AdCallback i_Success, AdCallback i_Fail, std::string_view i_Placement) override {
        ++shows;
        placement = i_Placement;
        closeWithSuccess = std::move(i_Success);
        closeWithFail = std::move(i_Fail);
    }
};

// The game scene's level loop: the HUD and its managers, the game, menu, sound and (fake) ads managers, and
// the five menu screens as the builders lay them out, started and past their first frame.
class MenuTestScene : public hud_test::HudTestScene {
public:
    MenuTestScene() {
        {
            engine::DeferredCreationScope creation(world.engine().world());
            ads = &world.Create("Ads").AddComponent<FakeAds>();
            game = &world.Create("Game").AddComponent<VelmoraSDKSlim::GameManager>();
            menus = &world.Create("Menus").AddComponent<VelmoraSDKSlim::MenuManagerV1::MenuManager>();
            world.Create("Sound").AddComponent<VelmoraSDKSlim::SoundManager>();
            registry = &BuildMenuScreens(*canvas);
        }
        world.Step();
    }

    template <class T = VelmoraSDKSlim::MenuManagerV1::MenuScreenBase>
    T& Screen(std::string_view name) {
        return dynamic_cast<T&>(*registry->Find(name));
    }
    // A part of an open or hidden screen, by its child name.
    template <class T>
    T& Part(std::string_view screen, std::string_view name) {
        T* part = VelmoraSDKSlim::ExtensionMethods::FindDeepChild<T>(&Screen(screen).transform(), name);
        if (part == nullptr) throw std::logic_error("no part " + std::string(name));
        return *part;
    }
    bool Shown(std::string_view screen) { return Screen(screen).gameObject().activeInHierarchy(); }

    FakeAds* ads = nullptr;
    VelmoraSDKSlim::GameManager* game = nullptr;
    VelmoraSDKSlim::MenuManagerV1::MenuManager* menus = nullptr;
    VelmoraSDKSlim::MenuManagerV1::MenuScreensRefs* registry = nullptr;
    sdk_test::ScopedOverride<VelmoraSDKSlim::HUDVariablesEditor> quickCoins{
        VelmoraSDKSlim::GameConfig::Instance()->HUD, hud_test::kQuickCoins};
};

}  // namespace menu_test
