/*
 * Lets the player choose a tool by panel button or keypad key. Both ways end in the same two
 * steps: the tool manager swaps the model, then ToolFunction switches automatic interaction off
 * and shows or hides its toggle. The mode is held here and also on the look ray, so both are
 * written together.
 */
#include "game/player/tools/ToolScreen.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Image.h"
#include "game/common/InputSystem.h"
#include "game/common/PlayerManager.h"
#include "game/player/tools/ToolManager.h"
#include "game/storage/interaction/RaySystem.h"

namespace {
std::optional<ToolType> ParseTool(std::string_view name) {
    const auto sameLetters = [](char a, char b) {
        // The casts matter because std::tolower is undefined for a negative char.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    for (const ToolType tool : engine::EnumValues<ToolType>()) {
        const std::string_view member = engine::EnumName(tool);
        // Lengths must match too: "broom" and "BROOM" both give Broom, while "Bro" gives no tool.
        if (std::ranges::equal(member, name, sameLetters)) return tool;
    }
    return std::nullopt;
}

struct ToolKey {
    engine::Key key;
    ToolType tool;
};
// Keypad 1 takes the scanner, the one tool that would otherwise have no key.
constexpr ToolKey kToolKeys[] = {{engine::Key::Keypad0, ToolType::Hand},
                                 {engine::Key::Keypad1, ToolType::Scanner},
                                 {engine::Key::Keypad2, ToolType::Broom},
                                 {engine::Key::Keypad3, ToolType::PaintRoller},
                                 {engine::Key::Keypad4, ToolType::Bin}};

void SetAutoInteract(bool state) {
    if (RaySystem* ray = PlayerManager::Instance().raySystem.Get()) ray->autoInteract = state;
}
}  // namespace

void ToolScreen::SelectTool(std::string_view toolName) {
    ToolContainer();
    const std::optional<ToolType> tool = ParseTool(toolName);
    if (!tool) return;
    if (ToolManager* tools = PlayerManager::Instance().TM.Get()) tools->SelectTool(*tool);
    ToolFunction(*tool);
}

void ToolScreen::ToolContainer() {
    engine::GameObject* panel = toolContainer.Get();
    if (panel == nullptr) return;
    panel->SetActive(!panel->activeSelf());
    // Read after the switch above, so the controls take the opposite of the panel's new state:
    // opening the panel hides them.
    if (engine::GameObject* controls = PlayerManager::Instance().canvas.Get())
        controls->SetActive(!panel->activeSelf());
}

void ToolScreen::AutoHand() {
    autoState = !autoState;
    ChangAutoHandColor(autoState);
    SetAutoInteract(autoState);
}

void ToolScreen::Store() {
    FPS::InputSystem::Instance().GamePause();
}

void ToolScreen::ToolFunction(ToolType tool) {
    // Each selection starts with the mode off, even picking the roller again. This comes before
    // the image check, so a missing image cannot leave the ray interacting by itself.
    autoState = false;
    SetAutoInteract(false);
    engine::ui::Image* image = autoHand.Get();
    if (image == nullptr) return;
    const bool roller = tool == ToolType::PaintRoller;
    // The toggle may still have its "on" colour from earlier use, so it is repainted to match the
    // mode just cleared. Other tools hide it and need no repaint.
    if (roller) image->SetColor(kAutoOffColor);
    if (engine::Transform* toggle = image->transform().parent()) toggle->gameObject().SetActive(roller);
}

void ToolScreen::ChangAutoHandColor(bool state) {
    if (engine::ui::Image* image = autoHand.Get()) image->SetColor(state ? kAutoOnColor : kAutoOffColor);
}

void ToolScreen::Update() {
    const engine::Input& input = engine::Engine::Get().input();
    for (const ToolKey& entry : kToolKeys) {
        // The loop does not stop at a match, so with two keys pressed in one frame the later table
        // entry decides the tool.
        if (input.GetKeyDown(entry.key)) SelectByKey(entry.tool);
    }
}

void ToolScreen::SelectByKey(ToolType tool) {
    // A shortcut picks the tool without opening the panel; an open panel closes as a tool button closes it.
    if (engine::GameObject* panel = toolContainer.Get(); panel != nullptr && panel->activeSelf())
        ToolContainer();
    if (ToolManager* tools = PlayerManager::Instance().TM.Get()) tools->SelectTool(tool);
    ToolFunction(tool);
}
