/*
 * Assembles the rating popup's canvas and the logic that drives it, then links the two. The
 * visuals hang under a canvas of their own, while RateUsPopUp and InteractionManager share one
 * object under the managers root. The popup component collects pointers to the elements as they
 * are made, and InteractionManager then receives the popup. The canvas is hidden last, once
 * everything is wired.
 */
#include "content/rateus/RateUsPopupBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "sdk/rateus/InteractionManager.h"
#include "sdk/rateus/RateUsPopUp.h"

namespace content {

namespace {
constexpr int kSortingOrder = 50;  // above the menu screens
constexpr int kStarCount = 5;

// Places an answer in the panel's bottom row. Buttons are 220 wide and the callers space them 260
// apart, which leaves gaps of 40.
engine::ui::Button& AnswerButton(engine::Transform& parent, const char* name, const char* label, float x) {
    engine::ui::Button& button = engine::ui::MakeButton(parent, name, label, {220.0f, 80.0f});
    auto& rect = static_cast<engine::ui::RectTransform&>(button.transform());
    rect.SetAnchoredPosition({x, -170.0f});
    return button;
}
}  // namespace

void BuildRateUsPopup(engine::Scene& scene, engine::GameObject& managersRoot) {
    using namespace engine::ui;
    Canvas& canvas = MakeCanvas(scene, "RateUs Canvas", {1920.0f, 1080.0f}, 0.5f, kSortingOrder);
    engine::GameObject& root = canvas.gameObject();
    RectTransform& screen = Panel(canvas.transform(), "RateUs");
    Image& dim = MakeImage(screen, "Dim", {0.0f, 0.0f, 0.0f, 0.55f});
    auto& dimRect = static_cast<RectTransform&>(dim.transform());
    // Anchors at opposite corners with a zero size delta stretch the dim over its whole parent,
    // whatever the screen size.
    dimRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    dimRect.SetSizeDelta({0.0f, 0.0f});

    Image& panel = MakeImage(screen, "PanelBg", glm::vec4(1.0f), {820.0f, 520.0f});
    Image& titleBg = MakeImage(panel.transform(), "TitleBg", glm::vec4(1.0f), {820.0f, 110.0f});
    // The panel's top edge is 260 above its centre; a bar 110 high centred at 205 ends exactly
    // there.
    static_cast<RectTransform&>(titleBg.transform()).SetAnchoredPosition({0.0f, 205.0f});
    Text& title = Label(titleBg.transform(), "TitleText", "ENJOYING LOCKUP?", 48);

    RectTransform& stars = CreateElement(scene, "Stars", &panel.transform());
    stars.SetSizeDelta({700.0f, 120.0f});
    stars.SetAnchoredPosition({0.0f, 30.0f});

    // The popup's logic stays active while its canvas is hidden, so a request can start the review flow.
    engine::GameObject& holder = scene.CreateGameObject("InteractionManager", &managersRoot.transform());
    auto& popup = holder.AddComponent<VelmoraSDKSlim::RateUsPopUp>();
    for (int i = 0; i < kStarCount; ++i) {
        // A star's place among its siblings is its rating, so each star button is its own child of "Stars".
        Button& starButton = MakeButton(stars, "Star" + std::to_string(i + 1), "", {110.0f, 110.0f});
        // Index 2 is the middle of five stars, so the offsets run from -270 to 270; a different
        // kStarCount needs a different middle.
        static_cast<RectTransform&>(starButton.transform()).SetAnchoredPosition({(i - 2) * 135.0f, 0.0f});
        Image* starImage = starButton.gameObject().GetComponent<Image>();
        // Both lists grow together, so one index means the same star in each.
        popup.Stars.emplace_back(starImage);
        popup.StarsButtons.emplace_back(&starButton);
    }
    popup.ButtonNo = &AnswerButton(panel.transform(), "ButtonNo", "NO", -260.0f);
    popup.ButtonLater = &AnswerButton(panel.transform(), "ButtonLater", "LATER", 0.0f);
    Button& yes = AnswerButton(panel.transform(), "ButtonYes", "YES", 260.0f);
    popup.ButtonYes = &yes;
    popup.YesButtonBg = yes.gameObject().GetComponent<Image>();
    // Found by name, so this relies on MakeButton calling its label child "Text".
    popup.YesButtonTextColor = FindDeepChild<Text>(yes.transform(), "Text");
    popup.PanelBg = &panel;
    popup.TitleBg = &titleBg;
    popup.TitleText = &title;
    popup.CanvasRoot = &root;

    holder.AddComponent<VelmoraSDKSlim::InteractionManager>().RateUsPopup = &popup;
    root.SetActive(false);
}

}  // namespace content
