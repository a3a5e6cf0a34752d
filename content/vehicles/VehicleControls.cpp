#include "content/vehicles/VehicleControls.h"

#include <string>

#include "content/ui/GameWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/player/vehicles/DrivingPad.h"

namespace content {

namespace {

const glm::vec4 kPedalColor{0.12f, 0.13f, 0.16f, 0.55f};
const glm::vec4 kEnterColor{0.18f, 0.62f, 0.3f, 1.0f};
const glm::vec4 kExitColor{0.82f, 0.3f, 0.2f, 1.0f};
constexpr int kButtonFontSize = 34;
constexpr int kPedalFontSize = 30;

// A touch area held down to drive, anchored at `anchor` of the screen and placed `offset` from there.
engine::ui::HoldButton& Pedal(engine::Transform& parent, std::string name, std::string label,
                              const glm::vec2& size, const glm::vec2& anchor, const glm::vec2& offset) {
    engine::ui::Image& area = engine::ui::MakeImage(parent, std::move(name), kPedalColor, size);
    RectOf(area).SetAnchors(anchor, anchor);
    RectOf(area).SetAnchoredPosition(offset);
    engine::ui::Text& text = engine::ui::Label(area.transform(), "Text", std::move(label), kPedalFontSize);
    text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    RectOf(text).StretchToParent();
    return area.gameObject().AddComponent<engine::ui::HoldButton>();
}

engine::GameObject& ScreenButton(engine::Transform& parent, std::string name, std::string label,
                                 const glm::vec4& color, const glm::vec2& anchor, const glm::vec2& offset) {
    auto& button =
        MakeGameButton(parent, std::move(name), std::move(label), {240.0f, 96.0f}, color, kButtonFontSize);
    RectOf(button).SetAnchors(anchor, anchor);
    RectOf(button).SetAnchoredPosition(offset);
    button.gameObject().SetActive(false);
    return button.gameObject();
}

}  // namespace

VehicleControls BuildVehicleControls(engine::Transform& hudCanvas) {
    engine::ui::RectTransform& panel = engine::ui::Panel(hudCanvas, "VehicleControls");
    auto& pad = panel.gameObject().AddComponent<DrivingPad>();
    // Steering under the left thumb, the pedals under the right one.
    pad.steerLeft = Pedal(panel, "SteerLeft", "<", {180.0f, 180.0f}, {0.0f, 0.0f}, {150.0f, 150.0f});
    pad.steerRight = Pedal(panel, "SteerRight", ">", {180.0f, 180.0f}, {0.0f, 0.0f}, {370.0f, 150.0f});
    pad.brake = Pedal(panel, "Brake", "Brake", {180.0f, 150.0f}, {1.0f, 0.0f}, {-380.0f, 130.0f});
    pad.gas = Pedal(panel, "Gas", "Gas", {180.0f, 230.0f}, {1.0f, 0.0f}, {-150.0f, 170.0f});
    panel.gameObject().SetActive(false);

    VehicleControls controls;
    controls.vehicleControlUI = &panel.gameObject();
    // Low on the right, under the HUD's "+200 FREE" button.
    controls.enterCar =
        &ScreenButton(hudCanvas, "EnterCar", "Enter (E)", kEnterColor, {1.0f, 0.0f}, {-170.0f, 250.0f});
    // Beside the HUD's "+200 FREE" button, under the catalogue and tools buttons, which stay up while
    // driving.
    controls.exitCar =
        &ScreenButton(hudCanvas, "ExitCar", "Exit (E)", kExitColor, {1.0f, 1.0f}, {-496.0f, -528.0f});
    return controls;
}

}  // namespace content
