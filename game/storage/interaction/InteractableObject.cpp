/*
 * Passes the look ray's pointer changes and taps on to receivers. A pointer change goes to
 * InteractionState and then to the pointer receiver. A tap gets through only when the object is
 * highlighted and the current tool matches; a full bare hand ends it silently, and other
 * mismatches show a hint naming the needed tool. Disabling a highlighted object sends a
 * pointer-off along the same path.
 */
#include "game/storage/interaction/InteractableObject.h"

#include <string>

#include "engine/core/World.h"
#include "engine/loop/Engine.h"
#include "game/common/PlayerManager.h"
#include "game/common/PopupManager.h"
#include "game/player/tools/ToolManager.h"
#include "game/storage/interaction/GameInteractions.h"

void InteractableObject::PreInteraction(bool state) {
    InteractionState(state);
    if (IReceiver* target = FindPreReceiver()) target->PreReceiver(gameObject(), state);
}

IReceiver* InteractableObject::FindPreReceiver() {
    engine::GameObject* holder = preInteractReceiver.Get();
    if (holder == nullptr) return nullptr;
    // The found receiver is cached weakly, so a destroyed one is looked up again. A failed lookup
    // is not cached and logs its error on every pointer change.
    if (!preReceiver) {
        preReceiver = holder->GetComponent<IReceiver>();
        if (!preReceiver) {
            gameObject().scene().world().log().Error("'" + gameObject().name() + "' names '" +
                                                     holder->name() +
                                                     "' as its pointer receiver, which has no receiver");
        }
    }
    return preReceiver.Get();
}

void InteractableObject::Interact(engine::Transform* /*obj*/) {
    PlayerManager& player = PlayerManager::Instance();
    ToolManager* tools = player.TM.Get();
    // Without a tool manager the player counts as bare-handed.
    const ToolType tool = tools != nullptr ? tools->toolType : ToolType::Hand;
    if (tool == ToolType::Hand && !player.IsHandEmpty()) return;
    if (isHighlighted && tool == toolType) {
        // If the chosen target has no receiver, the tap still ends here without a hint.
        engine::GameObject& target = receiver ? *receiver : gameObject();
        if (auto* found = target.GetComponent<IReceiver>()) found->Receiver(gameObject());
        // The tool in the hand moves as it is used.
        if (tools != nullptr && tool != ToolType::Hand) tools->ToolEffect(tool);
        return;
    }
    if (PopupManager::IsInstanceNull()) return;
    if (GameInteractions* panel = PopupManager::Instance().interactions.Get()) {
        panel->ShowMassage("Use " + std::string(engine::EnumName(toolType)));
    }
}

void InteractableObject::Temp() {
    preInteractReceiver = &gameObject();
    receiver = &gameObject();
}

void InteractableObject::OnDisable() {
    // Without the panels (the scene is closing) there is nothing left to hide.
    if (isHighlighted && !PopupManager::IsInstanceNull()) PreInteraction(false);
}
