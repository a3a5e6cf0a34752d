#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/common/ToolType.h"
#include "game/storage/interaction/IInteraction.h"
#include "game/storage/interaction/IReceiver.h"
#include "game/storage/interaction/InterfaceRef.h"
#include "game/storage/interaction/ObjectInteraction.h"

// An object the player can look at and tap. It needs one tool: a tap with that tool goes to its receiver,
// a tap with any other tool tells the player which tool to use.
class InteractableObject : public ObjectInteraction, public IInteraction {
public:
    // Hears the pointer moving on and off the object (an item's panel, a vehicle's button), or empty.
    engine::Ref<engine::GameObject> preInteractReceiver;
    // Gets the tap; when empty the receiver on this object itself does.
    engine::Ref<engine::GameObject> receiver;
    ToolType toolType = ToolType::Hand;
    // The receiver found on `preInteractReceiver`, looked up on first use.
    InterfaceRef<IReceiver> preReceiver;

    void PreInteraction(bool state) override;
    void Interact(engine::Transform* obj) override;
    // Makes this object its own receiver for both the pointer and the tap.
    void Temp();

protected:
    // A targeted object that goes away takes its label and panel with it.
    void OnDisable() override;

private:
    IReceiver* FindPreReceiver();
};
