/*
 * Runs the start screen: a tap starts the game, and the menu settings decide which of two corner
 * buttons is shown. The vibration button flips the stored flag and then redraws its image from
 * storage, so the image follows the saved value. Click handlers live from OnEnable to OnDisable,
 * which keeps reopenings from doubling them.
 */
#include "sdk/menus/screens/Screen_Welcome.h"

#include "sdk/core/gamestate/GameManager.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/menus/manager/MenuManager.h"
#include "sdk/menus/screens/ScreenSupport.h"

using VelmoraSDKSlim::StorageManager;

void Screen_Welcome::Awake() {
    MenuScreenBase::Awake();
    m_TapToStart = screen_support::FindPart<engine::ui::Button>(*this, "Tap To Start");
    m_VibrationButton = screen_support::FindPart<engine::ui::Button>(*this, "VibrationButton");
    if (m_VibrationButton) {
        // Looked up below the button, so without a button the Ref stays empty and
        // UpdateVibrationButtonImage does nothing.
        m_VibrationImageToggle =
            m_VibrationButton->gameObject().GetComponentInChildren<VelmoraSDKSlim::ImageToggle>(true);
    }
    m_SettingsButton = screen_support::FindPart<engine::ui::Button>(*this, "SettingsButton");
}

void Screen_Welcome::OnEnable() {
    MenuScreenBase::OnEnable();
    if (m_TapToStart) m_TapToStart->onClick += engine::Bind(this, &Screen_Welcome::OnTapToStart);
    if (m_SettingsButton)
        m_SettingsButton->onClick += engine::Bind(this, &Screen_Welcome::OnSettingsButtonDown);
    if (m_VibrationButton)
        m_VibrationButton->onClick += engine::Bind(this, &Screen_Welcome::OnVibrationButtonDown);
    SetSettingsButton();
    // Screen_Settings writes the same flag, so the image is read afresh at each opening.
    UpdateVibrationButtonImage();
}

void Screen_Welcome::OnDisable() {
    MenuScreenBase::OnDisable();
    // Get gives null for a part that Awake did not find, hence the check inside the loop.
    for (engine::ui::Button* button : {m_TapToStart.Get(), m_SettingsButton.Get(), m_VibrationButton.Get()}) {
        if (button != nullptr) button->onClick.Clear();
    }
}

void Screen_Welcome::Reset() {
    MenuScreenBase::Reset();
    SetSettingsButton();
}

void Screen_Welcome::SetSettingsButton() {
    const bool useSettings = screen_support::MenuSettings().UseScreenSettings;
    // The two buttons take opposite values of one flag, so they are not offered together.
    if (m_SettingsButton) m_SettingsButton->gameObject().SetActive(useSettings);
    if (m_VibrationButton) m_VibrationButton->gameObject().SetActive(!useSettings);
}

void Screen_Welcome::UpdateVibrationButtonImage() {
    if (m_VibrationImageToggle) m_VibrationImageToggle->Set(StorageManager::Instance().IsVibrationOn());
}

void Screen_Welcome::OnVibrationButtonDown() {
    StorageManager& storage = StorageManager::Instance();
    storage.SetIsVibrationOn(!storage.IsVibrationOn());
    UpdateVibrationButtonImage();
}

void Screen_Welcome::OnSettingsButtonDown() {
    // The string has to match the class name, since MenuScreensRefs registers screens under it;
    // renaming the class means changing it here too.
    VelmoraSDKSlim::MenuManagerV1::MenuManager::Instance().OpenMenuScreen("Screen_Settings");
}

void Screen_Welcome::OnTapToStart() {
    VelmoraSDKSlim::GameManager::Instance().StartGame();
    Close();
}
