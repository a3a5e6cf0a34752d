#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/storage/ItemDetails.h"

namespace engine::ui {
class Text;
}

// The item panel: shown while the look ray is on an item, it offers a press-and-hold scan that reveals the
// item's name, type, price, category and quality.
class ItemInteractionUI : public engine::Component {
public:
    // Pointer movement, in pixels, that still counts as holding still.
    static constexpr float kStillPixels = 1.0f;

    engine::Ref<engine::GameObject> detailsHolder;
    engine::Ref<engine::ui::Text> itemName;
    engine::Ref<engine::ui::Text> itemtype;
    engine::Ref<engine::ui::Text> itemPrice;
    engine::Ref<engine::ui::Text> itemCategory;
    engine::Ref<engine::ui::Text> itemQuality;
    // Hints.
    engine::Ref<engine::GameObject> instantSellMasage;
    engine::Ref<engine::GameObject> pickUpMasage;
    engine::Ref<engine::GameObject> scanMassage;
    // The scanning effect, shown while a scan is held.
    engine::Ref<engine::GameObject> scanObject;

    bool isPointOverItem = false;
    bool scanCompleted = false;
    ItemDetails details;
    // Seconds of holding still that complete a scan.
    float holdTime = 2.0f;
    float holdTimer = 0.0f;
    // Pointer position in pixels when the hold started or last moved.
    glm::vec3 lastMousePosition{0.0f};
    bool isHolding = false;

    // The look ray moved onto (true) or off (false) an item with these details.
    void ShowDetails(const ItemDetails& itemDetails, bool pointOverItem);
    void UpdateDetails();

protected:
    void Update() override;

private:
    void StopHolding();
};
