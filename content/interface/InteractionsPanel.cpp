/*
 * Builds what the player sees while looking at things on foot: the crosshair, four text boxes and
 * the item panel. GameInteractions sits on the root and receives a pointer to each box's text and
 * to the ItemInteractionUI, which in turn holds the parts of the item panel that are switched as a
 * scan goes on. Hidden elements are created in full and only deactivated, so the components can
 * hold on to them from the start. Nothing built here takes a press, so taps pass through to
 * whatever lies behind.
 */
#include "content/interface/InteractionsPanel.h"

#include <string>
#include <utility>

#include "content/interface/ScanProgress.h"
#include "content/ui/GameSprites.h"
#include "content/ui/GameWidgets.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/storage/interaction/GameInteractions.h"
#include "game/storage/interaction/ItemInteractionUI.h"

namespace content {

namespace {
using engine::ui::RectTransform;
using engine::ui::TextAnchor;

constexpr glm::vec4 kBoxColor{0.07f, 0.09f, 0.14f, 0.78f};
constexpr glm::vec4 kMessageColor{0.55f, 0.12f, 0.1f, 0.88f};
constexpr glm::vec4 kGuideColor{0.1f, 0.26f, 0.42f, 0.85f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kMuted{0.7f, 0.74f, 0.8f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.8f, 0.25f, 1.0f};
constexpr glm::vec4 kScanGreen{0.35f, 0.9f, 0.45f, 1.0f};
constexpr glm::vec4 kCrosshair{1.0f, 1.0f, 1.0f, 0.9f};
constexpr glm::vec4 kCrosshairShadow{0.0f, 0.0f, 0.0f, 0.45f};

// A rounded, see-through box; the interface never takes a press here.
engine::ui::Image& Box(engine::Transform& parent, std::string name, const glm::vec4& color,
                       const glm::vec2& size) {
    engine::ui::Image& box = engine::ui::MakeImage(parent, std::move(name), color, size);
    // The sprites come from a service that may not be registered; without it the box simply stays
    // the plain image made above.
    if (const auto* sprites = engine::Engine::Get().services().Get<GameSprites>()) {
        box.SetSprite(sprites->RoundedPanel());
        box.SetType(engine::ui::Image::Type::Sliced);
    }
    box.SetRaycastTarget(false);
    return box;
}

engine::ui::Text& Line(engine::Transform& parent, std::string name, std::string text, int fontSize,
                       const glm::vec4& color, TextAnchor alignment) {
    engine::ui::Text& line = engine::ui::Label(parent, std::move(name), std::move(text), fontSize, color);
    line.SetAlignment(alignment);
    line.SetRaycastTarget(false);
    return line;
}

// A text filling its box with a margin, wrapped onto as many lines as it needs.
engine::ui::Text& BoxText(engine::ui::Image& box, std::string name, int fontSize, TextAnchor alignment) {
    engine::ui::Text& text = Line(box.transform(), std::move(name), {}, fontSize, kWhite, alignment);
    text.SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Wrap);
    // The offsets are measured from the stretched edges, so the text follows the size of its box.
    // In the 440 x 72 label box it gets 440 - 56 = 384 by 72 - 20 = 52.
    RectOf(text).StretchToParent();
    RectOf(text).SetOffsetMin({28.0f, 10.0f});
    RectOf(text).SetOffsetMax({-28.0f, -10.0f});
    return text;
}

// Four short bars and a dot at the centre of the screen, each with a faint shadow so it reads on any wall.
void BuildCrosshair(RectTransform& root) {
    RectTransform& cross = engine::ui::CreateElement(root.gameObject().scene(), "Crosshair", &root);
    // Just large enough for the bars and their shadows: a bar reaches 15 + 7 = 22 from the centre
    // and its shadow 2 further, which is half of 48.
    cross.SetSizeDelta({48.0f, 48.0f});
    struct Bar {
        const char* name;
        glm::vec2 position;
        glm::vec2 size;
    };
    // Each bar is 14 long and centred 15 out, so it runs from 8 to 22. The dot ends at 3, which
    // leaves a gap of 5 around it.
    constexpr Bar kBars[] = {{"Dot", {0.0f, 0.0f}, {6.0f, 6.0f}},
                             {"Up", {0.0f, 15.0f}, {4.0f, 14.0f}},
                             {"Down", {0.0f, -15.0f}, {4.0f, 14.0f}},
                             {"Left", {-15.0f, 0.0f}, {14.0f, 4.0f}},
                             {"Right", {15.0f, 0.0f}, {14.0f, 4.0f}}};
    for (const Bar& bar : kBars) {
        // The shadow is made before its bar so that it draws underneath, and is 4 larger in both
        // directions, which shows as a rim of 2 on every side. The gaps are wide enough that no
        // shadow reaches a neighbouring bar.
        engine::ui::Image& shadow = engine::ui::MakeImage(cross, std::string(bar.name) + " Shadow",
                                                          kCrosshairShadow, bar.size + 4.0f);
        shadow.SetRaycastTarget(false);
        RectOf(shadow).SetAnchoredPosition(bar.position);
        engine::ui::Image& line = engine::ui::MakeImage(cross, bar.name, kCrosshair, bar.size);
        line.SetRaycastTarget(false);
        RectOf(line).SetAnchoredPosition(bar.position);
    }
}

// A text box that starts hidden; the text is what the panel shows, the box its parent.
engine::ui::Text& HiddenBox(RectTransform& root, std::string boxName, std::string textName,
                            const glm::vec4& color, const glm::vec2& size, const glm::vec2& anchor,
                            const glm::vec2& position, int fontSize, TextAnchor alignment) {
    engine::ui::Image& box = Box(root, std::move(boxName), color, size);
    PlaceAt(RectOf(box), anchor, position);
    engine::ui::Text& text = BoxText(box, std::move(textName), fontSize, alignment);
    // Only the box is switched off; the text inside stays active itself. Showing the message
    // therefore means activating the text's parent, as activating the text alone would leave it
    // hidden.
    box.gameObject().SetActive(false);
    return text;
}

// "Type      Rare": a muted caption on the left and the value on the right, at `y` from the top.
engine::ui::Text& DetailRow(engine::Transform& details, const char* caption, float y) {
    // The caption element gets the suffix so that the plain caption, such as "Type", is left as
    // the name of the value element, the one that changes.
    engine::ui::Text& label =
        Line(details, std::string(caption) + " Caption", caption, 30, kMuted, TextAnchor::MiddleLeft);
    PlaceAt(RectOf(label), {0.0f, 1.0f}, {32.0f, y});
    RectOf(label).SetSizeDelta({180.0f, 40.0f});
    engine::ui::Text& value = Line(details, caption, {}, 30, kWhite, TextAnchor::MiddleRight);
    PlaceAt(RectOf(value), {1.0f, 1.0f}, {-32.0f, y});
    RectOf(value).SetSizeDelta({260.0f, 40.0f});
    return value;
}

// Creates the panel with three groups that take turns in the same space: the scan hint, the scan
// bar and the details. The component gets the group objects rather than their texts, so each group
// can be switched as a whole.
ItemInteractionUI& BuildItemPanel(RectTransform& root) {
    engine::ui::Image& panel = Box(root, "ItemPanel", kBoxColor, {460.0f, 420.0f});
    PlaceAt(RectOf(panel), {0.5f, 0.5f}, {0.0f, 0.0f});
    // Moving the pivot to the left edge makes the x position below the distance from the screen's
    // centre to that edge. The label box reaches 440 / 2 = 220, so 244 leaves a gap of 24.
    RectOf(panel).SetPivot({0.0f, 0.5f});
    // Right of the label box under the crosshair (440 wide), with a gap between them.
    RectOf(panel).SetAnchoredPosition({244.0f, 0.0f});
    auto& ui = panel.gameObject().AddComponent<ItemInteractionUI>();

    // Before the scan: a question mark and how to scan.
    RectTransform& scanHint =
        engine::ui::CreateElement(root.gameObject().scene(), "ScanHint", &panel.transform());
    scanHint.StretchToParent();
    engine::ui::Text& unknown = Line(scanHint, "Unknown", "?", 120, kGold, TextAnchor::MiddleCenter);
    PlaceAt(RectOf(unknown), {0.5f, 1.0f}, {0.0f, -40.0f}).SetSizeDelta({200.0f, 150.0f});
    PlaceAt(RectOf(Line(scanHint, "Hint", "Hold still to scan", 34, kWhite, TextAnchor::MiddleCenter)),
            {0.5f, 1.0f}, {0.0f, -200.0f})
        .SetSizeDelta({420.0f, 44.0f});
    // Holds the parent of both texts, so the question mark and the hint appear and vanish
    // together.
    ui.scanMassage = &scanHint.gameObject();

    // The scanning effect: a bar that fills as the press is held.
    engine::ui::Image& track =
        Box(panel.transform(), "Scanning", glm::vec4(1.0f, 1.0f, 1.0f, 0.15f), {400.0f, 18.0f});
    PlaceAt(RectOf(track), {0.5f, 1.0f}, {0.0f, -262.0f});
    engine::ui::Image& fill = engine::ui::MakeImage(track.transform(), "Fill", kScanGreen, {400.0f, 18.0f});
    fill.SetRaycastTarget(false);
    // The fill amount, from 0 to 1, is what moves the bar. The element itself stays as large as
    // the track, 400 x 18, so both sizes have to be changed together.
    fill.SetType(engine::ui::Image::Type::Filled);
    fill.SetFillMethod(engine::ui::FillMethod::Horizontal);
    fill.SetFillAmount(0.0f);
    auto& progress = track.gameObject().AddComponent<ScanProgress>();
    // ScanProgress reads the hold timer from this panel and writes the fill amount below; it needs
    // both references to do anything.
    progress.panel = &ui;
    progress.fill = &fill;
    track.gameObject().SetActive(false);
    ui.scanObject = &track.gameObject();

    // After the scan: the item's name and its four details.
    RectTransform& details =
        engine::ui::CreateElement(root.gameObject().scene(), "Details", &panel.transform());
    details.StretchToParent();
    engine::ui::Text& name = Line(details, "Name", {}, 40, kGold, TextAnchor::MiddleCenter);
    PlaceAt(RectOf(name), {0.5f, 1.0f}, {0.0f, -24.0f}).SetSizeDelta({420.0f, 52.0f});
    name.SetFontStyle(engine::ui::FontStyle::Bold);
    ui.itemName = &name;
    // The rows are 40 high and 46 apart, so a further row would start at -274 and need a check
    // against the hints at the bottom.
    ui.itemtype = &DetailRow(details, "Type", -90.0f);
    ui.itemPrice = &DetailRow(details, "Price", -136.0f);
    ui.itemCategory = &DetailRow(details, "Category", -182.0f);
    ui.itemQuality = &DetailRow(details, "Quality", -228.0f);
    details.gameObject().SetActive(false);
    ui.detailsHolder = &details.gameObject();

    engine::ui::Text& sell = Line(panel.transform(), "InstantSellHint", "Sell it at the pawn shop", 28,
                                  kMuted, TextAnchor::MiddleCenter);
    PlaceAt(RectOf(sell), {0.5f, 0.0f}, {0.0f, 74.0f}).SetSizeDelta({420.0f, 36.0f});
    // Unlike the scan bar and the details, the two hints at the bottom are not switched off on
    // their own. They start out hidden only because the whole panel is.
    ui.instantSellMasage = &sell.gameObject();
    engine::ui::Text& pick =
        Line(panel.transform(), "PickUpHint", "Tap to pick up", 30, kWhite, TextAnchor::MiddleCenter);
    PlaceAt(RectOf(pick), {0.5f, 0.0f}, {0.0f, 28.0f}).SetSizeDelta({420.0f, 40.0f});
    ui.pickUpMasage = &pick.gameObject();

    panel.gameObject().SetActive(false);
    return ui;
}
}  // namespace

GameInteractions& BuildInteractionsPanel(engine::Transform& canvasRoot) {
    RectTransform& root = engine::ui::Panel(canvasRoot, "Interactions");
    auto& interactions = root.gameObject().AddComponent<GameInteractions>();
    // Built before the boxes, so a box that overlaps the crosshair draws over it.
    BuildCrosshair(root);
    // The fields take the text, not the box around it. The label sits below the crosshair and the
    // message above it, so both can show at once.
    interactions.txtInteraction =
        &HiddenBox(root, "InteractionBox", "txtInteraction", kBoxColor, {440.0f, 72.0f}, {0.5f, 0.5f},
                   {0.0f, -90.0f}, 34, TextAnchor::MiddleCenter);
    interactions.txtMassage01 = &HiddenBox(root, "MessageBox", "txtMassage01", kMessageColor, {440.0f, 84.0f},
                                           {0.5f, 0.5f}, {0.0f, 150.0f}, 38, TextAnchor::MiddleCenter);
    interactions.txtGameguide =
        &HiddenBox(root, "GameguideBox", "txtGameguide", kGuideColor, {900.0f, 130.0f}, {0.5f, 1.0f},
                   {0.0f, -150.0f}, 34, TextAnchor::MiddleCenter);
    interactions.txtTaskList = &HiddenBox(root, "TaskListBox", "txtTaskList", kBoxColor, {440.0f, 96.0f},
                                          {0.0f, 1.0f}, {36.0f, -470.0f}, 30, TextAnchor::MiddleLeft);
    interactions.itemInteractionUI = &BuildItemPanel(root);
    return interactions;
}

}  // namespace content
