/*
 * Builds two overlay canvases in code and registers their builders as resource templates under the
 * names the debug variables editor declares. One canvas holds a button for each game-loop step,
 * wired to a manager; the other holds a frame-rate label and a button that switches it.
 * Registering builds nothing by itself: a canvas is made when its builder is called with a scene.
 */
#include "content/debug/DebugOverlays.h"

#include <string>

#include "boot/FPSManager.h"
#include "content/debug/FrameRateCounter.h"
#include "content/ui/GameWidgets.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "sdk/core/gamestate/debug/GameLoopDebugButton.h"
#include "sdk/core/gamestate/debug/GameLoopDebugButtonManager.h"
#include "sdk/core/settings/DebugVariablesEditor.h"

namespace content {

namespace {
using engine::ui::RectTransform;
using VelmoraSDKSlim::Debugging::eGameLoopDebugType;

constexpr int kOverlaySortingOrder = 100;
constexpr glm::vec4 kDebugColor{0.55f, 0.25f, 0.75f, 0.9f};

// Anchor and pivot are both the lower-left corner, so `offset` is the gap between the parent's
// corner and the element's own.
void PlaceBottomLeft(engine::Component& element, const glm::vec2& offset) {
    RectTransform& rect = RectOf(element);
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetAnchoredPosition(offset);
}

engine::GameObject& BuildGameLoopButtons(engine::Scene& scene) {
    engine::ui::Canvas& canvas =
        engine::ui::MakeCanvas(scene, "Debug Game Loop", {1920.0f, 1080.0f}, 0.5f, kOverlaySortingOrder);
    auto& manager = canvas.gameObject().AddComponent<VelmoraSDKSlim::Debugging::GameLoopDebugButtonManager>();

    auto& toggle =
        MakeGameButton(canvas.transform(), "Btn_SwitchState", "Debug", {150.0f, 56.0f}, kDebugColor, 26);
    PlaceBottomLeft(toggle, {24.0f, 24.0f});
    auto& hide = MakeGameButton(canvas.transform(), "Btn_Hide", "X", {56.0f, 56.0f}, kDebugColor, 26);
    // The toggle spans 24 to 174, so starting at 184 leaves a gap of 10.
    PlaceBottomLeft(hide, {184.0f, 24.0f});
    manager.SwitchButtonsState = &toggle;
    manager.HideButton = &hide;

    RectTransform& steps = engine::ui::Panel(canvas.transform(), "Buttons");
    // The step buttons share this one parent, while the toggle and hide buttons sit directly on
    // the canvas, outside it.
    manager.ButtonsParent = &steps.gameObject();
    // The row below ends at 24 + 56 = 80, so the first step button starts 16 above it. Each is 52
    // high and y grows by 60, which leaves gaps of 8.
    float y = 96.0f;
    // Driven by the enum, so a new value gets its button without a change here; its name serves as
    // both object name and caption.
    for (eGameLoopDebugType type : engine::EnumValues<eGameLoopDebugType>()) {
        auto& button = MakeGameButton(steps, std::string(engine::EnumName(type)),
                                      std::string(engine::EnumName(type)), {260.0f, 52.0f}, kDebugColor, 24);
        PlaceBottomLeft(button, {24.0f, y});
        y += 60.0f;
        auto& step = button.gameObject().AddComponent<VelmoraSDKSlim::Debugging::GameLoopDebugButton>();
        // The type is stored before SetRefs runs, so that call can already rely on it.
        step.m_Type = type;
        step.SetRefs();
    }
    return canvas.gameObject();
}

engine::GameObject& BuildFrameRateCounter(engine::Scene& scene) {
    engine::ui::Canvas& canvas =
        engine::ui::MakeCanvas(scene, "Debug Frame Rate", {1920.0f, 1080.0f}, 0.5f, kOverlaySortingOrder);
    engine::ui::Text& label = engine::ui::Label(canvas.transform(), "FPS", "", 28, {0.6f, 1.0f, 0.6f, 1.0f});
    RectTransform& rect = RectOf(label);
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    // The pivot is the middle of the label's top edge, so the text stays centred and hangs 12
    // below the top of the canvas.
    rect.SetPivot({0.5f, 1.0f});
    rect.SetAnchoredPosition({0.0f, -12.0f});
    label.gameObject().AddComponent<FrameRateCounter>().Label = &label;
    // The button beside the counter hides and shows it.
    auto& toggle = MakeGameButton(canvas.transform(), "Btn_FPS", "FPS", {96.0f, 48.0f}, kDebugColor, 22);
    RectOf(toggle).SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    // The anchor is still the top centre but the pivot is the left edge, so the button spans 90 to
    // 186 right of the middle.
    RectOf(toggle).SetPivot({0.0f, 1.0f});
    RectOf(toggle).SetAnchoredPosition({90.0f, -10.0f});
    // The switch is created with its references set, so it is wired from the first frame.
    engine::GameObject& switchObject = scene.CreateGameObject("FPSManager", &canvas.transform());
    // Kept inactive until ToggleButton and FPSObject are both filled; activating it earlier would
    // let the component start with empty references.
    switchObject.SetActive(false);
    auto& fps = switchObject.AddComponent<boot::FPSManager>();
    fps.ToggleButton = &toggle;
    // Only the label's object is switched, so the button stays visible to bring the counter back.
    fps.FPSObject = &label.gameObject();
    switchObject.SetActive(true);
    return canvas.gameObject();
}
}  // namespace

void RegisterDebugOverlays(engine::Engine& engine) {
    using VelmoraSDKSlim::DebugVariablesEditorBase;
    engine.resources().RegisterTemplate(std::string(DebugVariablesEditorBase::k_GameLoopButtonsTemplate),
                                        BuildGameLoopButtons);
    engine.resources().RegisterTemplate(std::string(DebugVariablesEditorBase::k_FrameRateCounterTemplate),
                                        BuildFrameRateCounter);
}

}  // namespace content
