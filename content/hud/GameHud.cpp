#include "content/hud/GameHud.h"

#include "content/ui/GameSprites.h"
#include "content/ui/GameWidgets.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/guide/GuideLinesLayout.h"
#include "game/guide/NextStepHint.h"
#include "game/guide/RouteDistance.h"
#include "sdk/menus/animators/Scaler.h"
#include "sdk/menus/hud/CoinLerpAnim.h"
#include "sdk/menus/hud/CoinUpdater.h"
#include "sdk/menus/hud/HUDManager.h"
#include "sdk/menus/widgets/ExtendedButton.h"

namespace content {

namespace {
using engine::ui::RectTransform;

constexpr glm::vec4 kPillColor{0.07f, 0.09f, 0.14f, 0.72f};
constexpr glm::vec4 kHintColor{1.0f, 0.86f, 0.40f, 1.0f};
constexpr glm::vec4 kRouteColor{0.55f, 0.95f, 0.55f, 1.0f};
// The lines at the top middle start under the clock.
constexpr float kTopLinesMargin = 150.0f;

void UseSprite(engine::ui::Image& image, bool coin) {
    if (const auto* sprites = engine::Engine::Get().services().Get<GameSprites>()) {
        image.SetSprite(coin ? sprites->Coin() : sprites->RoundedPanel());
        if (!coin) image.SetType(engine::ui::Image::Type::Sliced);
    }
}

void BuildCounter(RectTransform& root) {
    engine::ui::Image& pill = engine::ui::MakeImage(root, "Top Coins", kPillColor, {320.0f, 96.0f});
    UseSprite(pill, false);
    pill.SetRaycastTarget(false);
    RectTransform& group = RectOf(pill);
    group.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    group.SetPivot({1.0f, 1.0f});
    group.SetAnchoredPosition({-32.0f, -28.0f});

    engine::ui::Image& icon =
        engine::ui::MakeImage(pill.transform(), "Coin", glm::vec4(1.0f), {76.0f, 76.0f});
    UseSprite(icon, true);
    RectOf(icon).SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    RectOf(icon).SetAnchoredPosition({54.0f, 0.0f});
    auto& pop = icon.gameObject().AddComponent<VelmoraSDKSlim::Scaler>();
    pop.FinalScale = glm::vec3(1.25f);
    pop.Duration = 0.08f;
    pop.LoopCount = 2;
    pop.LoopType = engine::LoopType::Yoyo;

    engine::ui::Text& amount = engine::ui::Label(pill.transform(), "Amount", "0", 48);
    amount.SetAlignment(engine::ui::TextAnchor::MiddleRight);
    RectOf(amount).StretchToParent();
    RectOf(amount).SetOffsetMin({100.0f, 0.0f});
    RectOf(amount).SetOffsetMax({-28.0f, 0.0f});
    pill.gameObject().AddComponent<VelmoraSDKSlim::CoinUpdater>();
}

// The level number on the same dark pill as the coins, so it reads over a bright sky or a white wall.
void BuildLevelBadge(RectTransform& root) {
    engine::ui::Image& pill = engine::ui::MakeImage(root, "Level Badge", kPillColor, kLevelBadgeSize);
    UseSprite(pill, false);
    pill.SetRaycastTarget(false);
    PlaceAt(RectOf(pill), {0.0f, 1.0f}, kLevelBadgePosition);

    engine::ui::Text& level = engine::ui::Label(pill.transform(), "Level ID", "", 44);
    level.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    RectOf(level).StretchToParent();
}
// What to do next, on a pill under the clock; hidden while there is nothing to say.
RectTransform& BuildNextStepHint(RectTransform& root, RectTransform& group) {
    engine::ui::Image& pill = engine::ui::MakeImage(group, "Next Step", kPillColor, {900.0f, 76.0f});
    UseSprite(pill, false);
    pill.SetRaycastTarget(false);
    PlaceAt(RectOf(pill), {0.5f, 1.0f}, {0.0f, -kTopLinesMargin});
    engine::ui::Text& hint = engine::ui::Label(pill.transform(), "Next Step Text", "", 40, kHintColor);
    hint.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    hint.SetFontStyle(engine::ui::FontStyle::Bold);
    RectOf(hint).StretchToParent();
    pill.gameObject().SetActive(false);
    root.gameObject().AddComponent<NextStepHint>().hintTxt = &hint;
    return RectOf(pill);
}
// How far the way-marker's destination is, on a pill under the next-step line.
RectTransform& BuildRouteDistance(RectTransform& root, RectTransform& group) {
    engine::ui::Image& pill = engine::ui::MakeImage(group, "Route Distance", kPillColor, {600.0f, 64.0f});
    UseSprite(pill, false);
    pill.SetRaycastTarget(false);
    PlaceAt(RectOf(pill), {0.5f, 1.0f}, {0.0f, -kTopLinesMargin});
    engine::ui::Text& distance =
        engine::ui::Label(pill.transform(), "Route Distance Text", "", 32, kRouteColor);
    distance.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    RectOf(distance).StretchToParent();
    pill.gameObject().SetActive(false);
    root.gameObject().AddComponent<RouteDistance>().distanceTxt = &distance;
    return RectOf(pill);
}
}  // namespace

void RegisterHudTemplates(engine::Engine& engine) {
    engine.resources().RegisterTemplate(kCoinUITemplate, [](engine::Scene& scene) -> engine::GameObject& {
        RectTransform& coin = engine::ui::CreateElement(scene, "Coin");
        coin.SetSizeDelta({76.0f, 76.0f});
        auto& image = coin.gameObject().AddComponent<engine::ui::Image>();
        image.SetRaycastTarget(false);
        UseSprite(image, true);
        coin.gameObject().AddComponent<VelmoraSDKSlim::CoinLerpAnim>();
        return coin.gameObject();
    });
}

engine::ui::RectTransform& BuildGameHud(engine::Scene& scene) {
    engine::ui::Canvas& canvas = engine::ui::MakeCanvas(scene, "HUD Canvas", {1920.0f, 1080.0f}, 0.5f);
    RectTransform& root = engine::ui::SafeAreaPanel(canvas.transform(), "HUD");

    // Drags anywhere on the screen that no control takes turn into the input manager's drag.
    engine::ui::Image& area = engine::ui::MakeImage(root, kHudTouchAreaName, glm::vec4(0.0f));
    RectOf(area).StretchToParent();
    area.gameObject().AddComponent<VelmoraSDKSlim::ExtendedButton>().SetTargetGraphic(&area);

    BuildCounter(root);
    BuildLevelBadge(root);
    // The guide's lines hang in one group, so a screen over the top middle (the title) can hide them.
    RectTransform& guideLines = engine::ui::CreateElement(scene, kGuideLinesName, &root.transform());
    guideLines.StretchToParent();
    RectTransform& nextStep = BuildNextStepHint(root, guideLines);
    RectTransform& distance = BuildRouteDistance(root, guideLines);
    // After the lines' own components, so it places them once they have shown or hidden themselves.
    auto& topLines = root.gameObject().AddComponent<GuideLinesLayout>();
    topLines.top = kTopLinesMargin;
    topLines.lines = {&nextStep, &distance};
    root.gameObject().AddComponent<VelmoraSDKSlim::HUDManager>();
    return root;
}

}  // namespace content
