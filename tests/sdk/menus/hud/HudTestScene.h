#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "engine/events/Event.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "sdk/core/input/InputManager.h"
#include "sdk/core/pools/PoolManager.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/menus/animators/Scaler.h"
#include "sdk/menus/hud/CoinLerpAnim.h"
#include "sdk/menus/hud/CoinUpdater.h"
#include "sdk/menus/hud/HUDManager.h"
#include "sdk/menus/widgets/ExtendedButton.h"
#include "tests/support/TestWorld.h"

namespace hud_test {

inline constexpr std::string_view kCoinTemplate = "Test/CoinUI";

// Coin settings that finish a payout within a test: every stage a tenth of a second and the flight two
// tenths, so a coin lands about half a second after its launch, and with launches 0.02 s apart even 15 coins
// are all in the air before the first lands. A payout has landed kQuickCoinsLanded seconds after it starts.
inline constexpr std::string_view kQuickCoins = R"({"CoinUIAnimData": {
    "AmountCoins": 10, "DelayBetweenCoins": 0.02,
    "AnimData": {
        "InitialSizeDeltaAmount": 120, "InitialSizeDeltaDuration": 0.1, "InitialSizeDeltaEase": "Linear",
        "MoveOffset": {"x": 0, "y": 50, "z": 0}, "MoveDuration": 0.1, "MoveEase": "Linear",
        "FinalSizeDeltaAmount": 80, "FinalSizeDeltaDuration": 0.1, "FinalSizeDeltaEase": "Linear",
        "FinalAnimData": {"Duration": 0.2, "Ease": "Linear", "LoopCount": 0}}}})";
inline constexpr double kQuickCoinsLanded = 1.5;

// The level's overlay as the game scene lays it out on a portrait phone: the full-screen touch area
// "Input", the counter "Top Coins" with its text and its popping icon "Coin", the label "Level ID", and the
// managers the HUD talks to. A level-completed screen's coin icon is where payouts start.
class HudTestScene {
public:
    HudTestScene() {
        world.engine().screen().SetSize(1080, 1920);
        world.engine().resources().RegisterTemplate(
            std::string(kCoinTemplate), [](engine::Scene& scene) -> engine::GameObject& {
                engine::ui::RectTransform& coin = engine::ui::CreateElement(scene, "Coin");
                coin.gameObject().AddComponent<engine::ui::Image>();
                coin.gameObject().AddComponent<VelmoraSDKSlim::CoinLerpAnim>();
                return coin.gameObject();
            });

        engine::DeferredCreationScope creation(world.engine().world());
        storage = &world.Create("Storage").AddComponent<VelmoraSDKSlim::StorageManager>();
        world.Create("Input").AddComponent<VelmoraSDKSlim::InputManager>();
        pools = &world.Create("Pools").AddComponent<VelmoraSDKSlim::PoolManager>();
        pools->PoolItemsDefinition[VelmoraSDKSlim::ePoolType::CoinUI] = {
            false, std::string(kCoinTemplate), {}, 3};

        canvas = &engine::ui::MakeCanvas(world.scene(), "Canvas", {1080, 1920}, 0.0f).transform();
        engine::ui::RectTransform& root = engine::ui::Panel(*canvas, "HUD");
        engine::ui::Image& area = engine::ui::MakeImage(root, "Input", glm::vec4(0.0f));
        static_cast<engine::ui::RectTransform&>(area.transform()).StretchToParent();
        area.gameObject().AddComponent<VelmoraSDKSlim::ExtendedButton>().SetTargetGraphic(&area);

        engine::ui::RectTransform& group = engine::ui::CreateElement(world.scene(), "Top Coins", &root);
        group.SetAnchoredPosition({0.0f, 850.0f});
        coinText = &engine::ui::Label(group, "Amount", "", 40);
        engine::ui::Image& iconImage = engine::ui::MakeImage(group, "Coin", glm::vec4(1.0f), {80.0f, 80.0f});
        icon = static_cast<engine::ui::RectTransform*>(&iconImage.transform());
        icon->SetAnchoredPosition({-120.0f, 0.0f});
        iconPop = &iconImage.gameObject().AddComponent<VelmoraSDKSlim::Scaler>();
        iconPop->FinalScale = glm::vec3(1.2f);
        iconPop->Duration = 0.1f;
        iconPop->LoopCount = 2;
        iconPop->LoopType = engine::LoopType::Yoyo;
        counter = &group.gameObject().AddComponent<VelmoraSDKSlim::CoinUpdater>();
        levelText = &engine::ui::Label(root, "Level ID", "");
        hud = &root.gameObject().AddComponent<VelmoraSDKSlim::HUDManager>();

        engine::ui::RectTransform& screen = engine::ui::Panel(*canvas, "LevelCompleted");
        spawn = static_cast<engine::ui::RectTransform*>(
            &engine::ui::MakeImage(screen, "Coin", glm::vec4(1.0f), {150.0f, 150.0f}).transform());
        spawn->SetAnchoredPosition({-300.0f, -500.0f});
        spawn->SetLocalScale(glm::vec3(0.8f));
    }

    // Coins handed out by the pool: those flying, in launch order.
    std::vector<engine::Ref<engine::GameObject>>& FlyingCoins() {
        return pools->ActiveObjects[VelmoraSDKSlim::ePoolType::CoinUI].List;
    }

    testing_support::TestWorld world;
    VelmoraSDKSlim::StorageManager* storage = nullptr;
    VelmoraSDKSlim::PoolManager* pools = nullptr;
    engine::Transform* canvas = nullptr;
    engine::ui::Text* coinText = nullptr;
    engine::ui::RectTransform* icon = nullptr;
    VelmoraSDKSlim::Scaler* iconPop = nullptr;
    VelmoraSDKSlim::CoinUpdater* counter = nullptr;
    engine::ui::Text* levelText = nullptr;
    VelmoraSDKSlim::HUDManager* hud = nullptr;
    engine::ui::RectTransform* spawn = nullptr;
};

// Calls `onChange` with every new stored amount for as long as it lives; the event is static, so the
// subscription must not outlive the test.
class CoinsWatch {
public:
    template <class Handler>
    explicit CoinsWatch(Handler onChange)
        : m_Token(VelmoraSDKSlim::StorageManager::OnCoinsAmountChanged.Add(std::move(onChange))) {}
    CoinsWatch(const CoinsWatch&) = delete;
    CoinsWatch& operator=(const CoinsWatch&) = delete;
    ~CoinsWatch() { VelmoraSDKSlim::StorageManager::OnCoinsAmountChanged.Remove(m_Token); }

private:
    engine::EventToken m_Token;
};

}  // namespace hud_test
