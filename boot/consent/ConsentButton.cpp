#include "boot/consent/ConsentButton.h"

#include "boot/consent/ConsentManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void ConsentButton::OnEnable() {
    // Listening from the start, not only after a press, is what lets the button ever become pressable.
    ConsentManager::OnPrivacyStatusUpdate += engine::Bind(this, &ConsentButton::UpdatePrivacyButton);
}

void ConsentButton::OnDisable() {
    ConsentManager::OnPrivacyStatusUpdate -= engine::Bind(this, &ConsentButton::UpdatePrivacyButton);
}

void ConsentButton::Start() {
    ConsentManager& consent = ConsentManager::Instance();
    if (_privacyButton == nullptr) return;
    _privacyButton->onClick += engine::Bind(this, &ConsentButton::ConsentTrigger);
    // Known already when the flow settled before this button first showed.
    _privacyButton->SetInteractable(ConsentManager::privacyState && consent.CanShowPrivacyOptions());
}

void ConsentButton::ConsentTrigger() {
    ConsentManager::Instance().ShowPrivacyOptionsForm();
}

void ConsentButton::UpdatePrivacyButton(bool state) {
    if (_privacyButton == nullptr) return;
    _privacyButton->SetInteractable(state);
    // Outside the regulated region there is nothing to choose; the button sits on a child, so this component
    // keeps listening.
    if (&_privacyButton->gameObject() != &gameObject()) _privacyButton->gameObject().SetActive(state);
}
