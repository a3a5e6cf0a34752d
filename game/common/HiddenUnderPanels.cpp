/*
 * Sets the hidden piece active in every late update exactly when no listed panel is shown.
 */
#include "game/common/HiddenUnderPanels.h"

#include <algorithm>

bool HiddenUnderPanels::AnyPanelShown() const {
    return std::any_of(panels.begin(), panels.end(), [](const engine::Ref<engine::GameObject>& panel) {
        // Tested in the hierarchy, so a panel under an inactive parent does not count as shown.
        return panel && panel->activeInHierarchy();
    });
}

void HiddenUnderPanels::LateUpdate() {
    engine::GameObject* piece = hidden.Get();
    if (piece == nullptr) return;
    const bool wanted = !AnyPanelShown();
    // SetActive is called only on a change; a state set elsewhere is overruled here.
    if (piece->activeSelf() != wanted) piece->SetActive(wanted);
}
