/*
 * Switches an object's outline and its label in the interactions panel together as the object
 * becomes targeted or stops being so, and starts with the outline off unless the object is already
 * targeted.
 */
#include "game/storage/interaction/ObjectInteraction.h"

#include "engine/core/GameObject.h"
#include "engine/render/Outline.h"
#include "game/common/PopupManager.h"
#include "game/storage/interaction/GameInteractions.h"

void ObjectInteraction::InteractionState(bool state) {
    isHighlighted = state;
    if (engine::Outline* outline = ouline.Get()) outline->SetEnabled(state);
    // Without a popup manager only the label is skipped; the outline has already been switched.
    if (PopupManager::IsInstanceNull()) return;
    if (GameInteractions* panel = PopupManager::Instance().interactions.Get()) {
        panel->ShowObjectType(statement, state);
    }
}

void ObjectInteraction::Start() {
    if (!ouline) ouline = gameObject().GetComponent<engine::Outline>();
    // The outline marks the target only: an object nobody looks at is not highlighted.
    if (engine::Outline* outline = ouline.Get(); outline != nullptr && !isHighlighted)
        outline->SetEnabled(false);
}
