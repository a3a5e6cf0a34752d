/*
 * Connects the switches, the close button and the version text to the game's settings. Awake
 * collects the parts, Start gives each switch its title, state and callback, and OnEnable and
 * OnDisable attach and clear the close handler. Switches are matched by position, so reordering
 * them in the scene changes which setting each one controls.
 */
#include "sdk/menus/screens/Screen_Settings.h"

#include <cstddef>

#include "engine/app/Application.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/menus/screens/ScreenSupport.h"
#include "sdk/sound/SoundManager.h"

using VelmoraSDKSlim::SoundManager;
using VelmoraSDKSlim::StorageManager;
using VelmoraSDKSlim::UI::ToggleButton;

void Screen_Settings::Awake() {
    MenuScreenBase::Awake();
    m_Toggles.clear();
    // The switches wake after the screen, so they are bound here before the screen first uses them.
    for (ToggleButton* toggle : gameObject().GetComponentsInChildren<ToggleButton>(true)) {
        toggle->SetRefs();
        // The order of this list supplies the indices 0, 1 and 2 used in Start.
        m_Toggles.emplace_back(toggle);
    }
    m_CloseButton = screen_support::FindPart<engine::ui::Button>(*this, "CloseButton");
    m_gameVersion = screen_support::FindPart<engine::ui::Text>(*this, "GameVersion");
}

void Screen_Settings::OnEnable() {
    MenuScreenBase::OnEnable();
    if (m_gameVersion) m_gameVersion->SetText("V " + engine::Engine::Get().application().version());
    if (m_CloseButton) m_CloseButton->onClick += engine::Bind(this, &Screen_Settings::Close);
}

void Screen_Settings::Start() {
    MenuScreenBase::Start();
    // The switches show "on" for sound that plays, so the mute settings are negated both ways.
    const auto setToggle = [this](std::size_t index, const char* title, bool state,
                                  ToggleButton::ToggleCallback onChange) {
        // A screen with fewer switches leaves the remaining settings unbound instead of reading
        // past the list.
        if (index < m_Toggles.size() && m_Toggles[index])
            m_Toggles[index]->Set(title, state, std::move(onChange));
    };
    // Muted music gives the state false; turning the switch on then calls SetMusicMute(false). The
    // callbacks look the manager up when called and capture nothing of the screen.
    setToggle(0, "Music", !SoundManager::Instance().IsMusicMuted(),
              [](bool on) { SoundManager::Instance().SetMusicMute(!on); });
    setToggle(1, "SFX", !SoundManager::Instance().IsSFXMuted(),
              [](bool on) { SoundManager::Instance().SetSFXMute(!on); });
    // Vibration is stored as on, not as muted, so nothing is negated here.
    setToggle(2, "Vibration", StorageManager::Instance().IsVibrationOn(),
              [](bool on) { StorageManager::Instance().SetIsVibrationOn(on); });
}

void Screen_Settings::OnDisable() {
    MenuScreenBase::OnDisable();
    if (m_CloseButton) m_CloseButton->onClick.Clear();
}
