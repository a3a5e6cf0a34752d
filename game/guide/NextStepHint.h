#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// A line on the HUD that tells the player what to do after each step of the loop: fetch the pickup and
// load the won items, then drive them to the pawn shop. It reads the game's state twice a second and hides
// while there is nothing to say, a screen of the loop is open or the tutorial's tip says what to do.
class NextStepHint : public engine::Component {
public:
    static constexpr double kPollSeconds = 0.5;
    static constexpr const char* kLoadItems = "Fetch your pickup and load the items";
    static constexpr const char* kDriveToShop = "Drive to the pawn shop";

    // The line's text; the component hides the line's parent (its pill) with it.
    engine::Ref<engine::ui::Text> hintTxt;

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
