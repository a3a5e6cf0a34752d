#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

// The in-game HUD line: the clock and the button that opens the auction catalogue.
class HUD : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::ui::Text> timer;
    engine::Ref<engine::ui::Text> dayAndWeek;

    void UpdateTimer(const std::string& dayAndWeek, const std::string& gametimer);
    // The catalogue button: shows the auction catalogue.
    void TabButton();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool m_Subscribed = false;
};
