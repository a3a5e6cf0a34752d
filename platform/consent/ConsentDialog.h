#pragma once

#include "engine/core/Component.h"

namespace engine::ui {
class Canvas;
class RectTransform;
class Toggle;
}  // namespace engine::ui

namespace platform::consent {

// Draws the consent client's forms as dialogs over everything: the consent form with "Consent",
// "Do not consent" and "Manage options", and the page of choices ("Confirm choices") that "Manage options"
// and the privacy-options form open. A tap answers the client.
class ConsentDialog : public engine::Component {
public:
    static constexpr int kSortingOrder = 1100;  // above the ads
    static constexpr const char* kDialogName = "Consent Dialog";

protected:
    void Awake() override;
    void Update() override;

private:
    void OnConsent();
    void OnDoNotConsent();
    void OnManageOptions();
    void OnConfirmChoices();

    engine::ui::RectTransform* m_Dialog = nullptr;
    engine::ui::RectTransform* m_MainPage = nullptr;
    engine::ui::RectTransform* m_OptionsPage = nullptr;
    engine::ui::Toggle* m_Personalised = nullptr;
    bool m_Showing = false;
};

}  // namespace platform::consent
