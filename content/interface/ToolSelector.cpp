/*
 * Builds the tool selector's widgets and wires them to one ToolScreen component on the selector's
 * root. The Tools button and the automatic-mode toggle call the screen's methods through bindings,
 * and a tool button passes its tool's name to SelectTool. In return the screen is handed the two
 * objects it works on: the backdrop that holds the tray, and the toggle's face. The tray and the
 * toggle are built first and switched off last.
 */
#include "content/interface/ToolSelector.h"

#include <string>
#include <utility>

#include "content/ui/GameSprites.h"
#include "content/ui/GameWidgets.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/player/tools/ToolScreen.h"

namespace content {

namespace {
using engine::ui::RectTransform;

constexpr glm::vec4 kOpenButtonColor{0.16f, 0.42f, 0.78f, 1.0f};
constexpr glm::vec4 kToolColor{0.2f, 0.24f, 0.32f, 1.0f};
constexpr glm::vec4 kBackdrop{0.0f, 0.0f, 0.0f, 0.45f};
constexpr glm::vec4 kTrayColor{0.07f, 0.09f, 0.14f, 0.9f};
constexpr glm::vec4 kKeyHint{0.7f, 0.74f, 0.8f, 1.0f};
constexpr glm::vec4 kDarkLabel{0.1f, 0.12f, 0.16f, 1.0f};
constexpr glm::vec2 kToolButtonSize{190.0f, 170.0f};

// The name goes to the screen and into the button's object name, while the label is only what the
// player reads, so the two may differ, as with "PaintRoller" and "Roller".
struct ToolButton {
    const char* toolName;  // what the button passes to the screen
    const char* label;
    const char* key;  // the keypad shortcut
};
// The order here is the order in the tray, left to right.
constexpr ToolButton kToolButtons[] = {{"Hand", "Hand", "0"},
                                       {"Scanner", "Scanner", "1"},
                                       {"Broom", "Broom", "2"},
                                       {"PaintRoller", "Roller", "3"},
                                       {"Bin", "Bin", "4"}};

void BuildToolTray(RectTransform& root, ToolScreen& screen) {
    // The backdrop takes the presses around the tray, so nothing behind it is tapped while choosing.
    engine::ui::Image& backdrop = engine::ui::MakeImage(root, "ToolContainer", kBackdrop);
    RectOf(backdrop).StretchToParent();
    engine::ui::Image& tray =
        engine::ui::MakeImage(backdrop.transform(), "Tray", kTrayColor, {1120.0f, 300.0f});
    // The sprites are optional: without the service the tray stays a plain coloured image. Sliced
    // keeps the rounded corners from being stretched with the panel.
    if (const auto* sprites = engine::Engine::Get().services().Get<GameSprites>()) {
        tray.SetSprite(sprites->RoundedPanel());
        tray.SetType(engine::ui::Image::Type::Sliced);
    }
    engine::ui::Text& title = engine::ui::Label(tray.transform(), "Title", "Choose a tool", 34);
    title.SetRaycastTarget(false);
    PlaceAt(RectOf(title), {0.5f, 1.0f}, {0.0f, -16.0f});
    RectOf(title).SetSizeDelta({600.0f, 44.0f});

    const engine::Ref<ToolScreen> target(&screen);
    const float spacing = kToolButtonSize.x + 20.0f;
    // Starting two steps left of the middle centres exactly five buttons: with a step of 190 + 20
    // = 210 they stand at -420, -210, 0, 210 and 420. The outer edges reach 515, inside the tray's
    // half width of 560; another tool needs a new start and a wider tray.
    float x = -spacing * 2.0f;
    for (const ToolButton& entry : kToolButtons) {
        auto& button = MakeGameButton(tray.transform(), std::string(entry.toolName) + " Button", entry.label,
                                      kToolButtonSize, kToolColor, 34);
        RectOf(button).SetAnchoredPosition({x, -24.0f});
        x += spacing;
        engine::ui::Text& key = engine::ui::Label(button.transform(), "Key", entry.key, 26, kKeyHint);
        // The hint lies over the button, so it must let presses through to it.
        key.SetRaycastTarget(false);
        PlaceAt(RectOf(key), {1.0f, 1.0f}, {-14.0f, -10.0f});
        RectOf(key).SetSizeDelta({40.0f, 32.0f});
        // The handler owns a copy of the name and holds the screen by a Ref, which it tests first,
        // so a press after the screen is gone does nothing.
        button.onClick.Add([target, name = std::string(entry.toolName)] {
            if (target) target->SelectTool(name);
        });
    }
    backdrop.gameObject().SetActive(false);
    // The screen gets the backdrop and not the tray, so closing it also removes the layer that
    // takes the presses.
    screen.toolContainer = &backdrop.gameObject();
}

// The paint roller's automatic mode: a pill whose face turns green while it is on.
void BuildAutoToggle(RectTransform& root, ToolScreen& screen) {
    RectTransform& toggle = engine::ui::CreateElement(root.gameObject().scene(), "AutoToggle", &root);
    toggle.SetSizeDelta({170.0f, 84.0f});
    // Same anchor and inset as the Tools button but 140 units lower, so the two line up on the
    // right edge.
    PlaceAt(toggle, {1.0f, 0.5f}, {-40.0f, 20.0f});
    engine::ui::Image& face = engine::ui::MakeImage(toggle, "AutoHand", ToolScreen::kAutoOffColor);
    RectOf(face).StretchToParent();
    if (const auto* sprites = engine::Engine::Get().services().Get<GameSprites>()) {
        face.SetSprite(sprites->RoundedPanel());
        face.SetType(engine::ui::Image::Type::Sliced);
    }
    auto& button = toggle.gameObject().AddComponent<VelmoraSDKSlim::ExtendedButton>();
    // The button sits on the toggle while its graphic is the child face, so the button has to be
    // told which image to tint.
    button.SetTargetGraphic(&face);
    button.onClick += engine::Bind(&screen, &ToolScreen::AutoHand);
    engine::ui::Text& label = engine::ui::Label(face.transform(), "Text", "AUTO", 32, kDarkLabel);
    label.SetRaycastTarget(false);
    label.SetFontStyle(engine::ui::FontStyle::Bold);
    RectOf(label).StretchToParent();
    screen.autoHand = &face;
    // The whole toggle is switched off, button included, though the screen holds just the face
    // inside it.
    toggle.gameObject().SetActive(false);
}
}  // namespace

ToolScreen& BuildToolSelector(engine::Transform& canvasRoot) {
    RectTransform& root = engine::ui::Panel(canvasRoot, "ToolSelector");
    // Added before any widget, because the bindings and the builders below need the screen to
    // exist.
    auto& screen = root.gameObject().AddComponent<ToolScreen>();

    auto& open = MakeGameButton(root, "ToolsButton", "Tools", {170.0f, 120.0f}, kOpenButtonColor, 36);
    PlaceAt(RectOf(open), {1.0f, 0.5f}, {-40.0f, 160.0f});
    open.onClick += engine::Bind(&screen, &ToolScreen::ToolContainer);

    BuildAutoToggle(root, screen);
    // Last, so the open tray draws over the selector's own buttons.
    BuildToolTray(root, screen);
    return screen;
}

}  // namespace content
