#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The HUD line beside the way-marker's arrows: where the way leads and how far it is along the streets
// ("Maple Lane Storage 120 m"). Hidden, with its pill, while no way is planned or a screen of the loop is
// open.
class RouteDistance : public engine::Component {
public:
    engine::Ref<engine::ui::Text> distanceTxt;

    // "Pawn shop 85 m"; whole metres.
    static std::string Describe(const std::string& destination, float metres);

protected:
    // After the frame's replanning, so the line shows the way just planned.
    void LateUpdate() override;
};
