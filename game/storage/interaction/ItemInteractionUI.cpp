/*
 * Drives an item panel that reveals its details after the pointer has been held nearly still for
 * `holdTime`. ShowDetails stores the item and whether it is pointed at; Update counts the hold
 * frame by frame and, when it is complete, calls UpdateDetails to swap the scan message for the
 * details. `scanCompleted` then stops the counting until the pointer leaves the item.
 */
#include "game/storage/interaction/ItemInteractionUI.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Text.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Write(const engine::Ref<engine::ui::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

// The primary pointer: the first finger when one touches, else the mouse.
struct Pointer {
    bool down = false;
    bool held = false;
    bool up = false;
    glm::vec2 position{0.0f};
};

Pointer ReadPointer(const engine::Input& input) {
    if (input.touchCount() > 0) {
        const engine::Touch& touch = input.GetTouch(0);
        // A canceled touch counts as a release, so an interrupted hold does not keep running. In
        // the Began phase both `down` and `held` are true.
        const bool ended =
            touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
        return {touch.phase == engine::TouchPhase::Began, !ended, ended, touch.position};
    }
    return {input.GetMouseButtonDown(0), input.GetMouseButton(0), input.GetMouseButtonUp(0),
            input.mousePosition()};
}
}  // namespace

void ItemInteractionUI::ShowDetails(const ItemDetails& itemDetails, bool pointOverItem) {
    details = itemDetails;
    isPointOverItem = pointOverItem;
    // A hold begun on one item does not carry over to the next.
    if (!pointOverItem) StopHolding();
    UpdateDetails();
}

void ItemInteractionUI::UpdateDetails() {
    // The flag is read here and cleared only at the end, so the call that hides the panel still
    // draws the old state, and the next item starts with the scan message.
    Show(detailsHolder, scanCompleted);
    Show(scanMassage, !scanCompleted);
    gameObject().SetActive(isPointOverItem);
    if (scanCompleted) {
        Write(itemName, details.itemName);
        Write(itemtype, std::string(engine::EnumName(details.itemType)));
        Write(itemPrice, std::to_string(details.itemPrice));
        Write(itemCategory, std::string(engine::EnumName(details.itemCategory)));
        Write(itemQuality, std::string(engine::EnumName(details.itemQuality)));
        Show(scanMassage, false);
    }
    Show(instantSellMasage, !details.instantSell);
    Show(pickUpMasage, !details.instantSell);
    // Moving off an item forgets its scan.
    if (!isPointOverItem) scanCompleted = false;
}

void ItemInteractionUI::Update() {
    if (scanCompleted) return;
    engine::Engine& running = engine::Engine::Get();
    const Pointer pointer = ReadPointer(running.input());
    const glm::vec3 position(pointer.position, 0.0f);
    if (pointer.down) {
        isHolding = true;
        holdTimer = 0.0f;
        lastMousePosition = position;
        Show(scanObject, true);
    }
    if (pointer.held && isHolding) {
        // The reference point moves only when the limit is passed, so slow drift adds up: with a
        // limit of 10 pixels, steps of 4 reach 12 on the third and restart the timer.
        if (glm::distance(position, lastMousePosition) > kStillPixels) {
            holdTimer = 0.0f;
            lastMousePosition = position;
        } else {
            // The press frame counts too: if `holdTime` were 1, frames of 0.25 s would finish on
            // the fourth, press included.
            holdTimer += static_cast<float>(running.time().deltaTime());
            if (holdTimer >= holdTime) {
                isHolding = false;
                scanCompleted = true;
                Show(scanObject, false);
                UpdateDetails();
                return;
            }
        }
    }
    if (pointer.up) StopHolding();
}

// Leaves `scanCompleted` alone, so this cancels an unfinished hold but does not undo a finished
// scan.
void ItemInteractionUI::StopHolding() {
    isHolding = false;
    holdTimer = 0.0f;
    Show(scanObject, false);
}
