#pragma once

#include "engine/core/Component.h"

namespace engine::ui {
class Button;
}

// The privacy button of the settings screen: it opens the privacy-options form. It hides itself where the
// player has nothing to choose, and takes presses once the consent flow has said privacy options are
// required.
class ConsentButton : public engine::Component {
public:
    engine::ui::Button* _privacyButton = nullptr;

    void ConsentTrigger();
    void UpdatePrivacyButton(bool state);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};
