/*
 * Adds the clock and the auctions button to the HUD. The HUD component sits on the clock's rounded
 * panel and holds the two texts it writes to, while the button is a separate child of the HUD root
 * that calls back into that same component. The clock must therefore be built first.
 */
#include "content/interface/HudClockAndTab.h"

#include "content/ui/GameSprites.h"
#include "content/ui/GameWidgets.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/player/HUD.h"

namespace content {

namespace {
using engine::ui::RectTransform;

constexpr glm::vec4 kPillColor{0.07f, 0.09f, 0.14f, 0.72f};
constexpr glm::vec4 kTabColor{0.96f, 0.62f, 0.12f, 1.0f};
constexpr glm::vec2 kClockSize{640.0f, 96.0f};
constexpr glm::vec2 kTabSize{320.0f, 96.0f};
// Under the coin counter (96 high, 28 from the top), with a gap.
constexpr glm::vec2 kTabPosition{-32.0f, -148.0f};
constexpr int kClockFontSize = 38;
constexpr int kTabFontSize = 40;

engine::ui::Text& ClockText(engine::Transform& pill, const char* name, engine::ui::TextAnchor alignment) {
    engine::ui::Text& text = engine::ui::Label(pill, name, "", kClockFontSize);
    text.SetAlignment(alignment);
    text.SetRaycastTarget(false);
    // Both clock texts fill the whole panel less 32 at each end, 640 - 64 = 576 wide. They share
    // that one strip and are kept apart only by their left and right alignment, so a longer text
    // or larger font eats into the other's room.
    RectOf(text).StretchToParent();
    RectOf(text).SetOffsetMin({32.0f, 0.0f});
    RectOf(text).SetOffsetMax({-32.0f, 0.0f});
    return text;
}

HUD& BuildClock(engine::Transform& hudRoot) {
    engine::ui::Image& pill = MakeRoundedPanel(hudRoot, "Clock", kPillColor, kClockSize);
    pill.SetRaycastTarget(false);
    // Right of the level label, clear of the welcome screen's corner buttons on a landscape screen.
    RectOf(pill).SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    RectOf(pill).SetPivot({0.0f, 1.0f});
    // With the pivot at the top left, the panel spans 440 to 440 + 640 = 1080 across and 28 to 124
    // down.
    RectOf(pill).SetAnchoredPosition({440.0f, -28.0f});

    auto& hud = pill.gameObject().AddComponent<HUD>();
    hud.dayAndWeek = ClockText(pill.transform(), "dayAndWeek", engine::ui::TextAnchor::MiddleLeft);
    engine::ui::Text& time = ClockText(pill.transform(), "timer", engine::ui::TextAnchor::MiddleRight);
    time.SetFontStyle(engine::ui::FontStyle::Bold);
    hud.timer = time;
    return hud;
}
}  // namespace

void BuildHudClockAndTab(engine::Transform& hudRoot) {
    HUD& hud = BuildClock(hudRoot);

    auto& tab = MakeGameButton(hudRoot, kTabButtonName, "AUCTIONS", kTabSize, kTabColor, kTabFontSize);
    RectOf(tab).SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    RectOf(tab).SetPivot({1.0f, 1.0f});
    // The coin counter ends at 28 + 96 = 124 from the top, so starting at 148 leaves a gap of 24.
    RectOf(tab).SetAnchoredPosition(kTabPosition);
    tab.onClick += engine::Bind(&hud, &HUD::TabButton);
}

}  // namespace content
