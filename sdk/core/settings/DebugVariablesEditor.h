#pragma once

#include <string_view>

namespace VelmoraSDKSlim {

// The Debug section of GameConfig. Every debug switch counts only in a debug build with the main switch
// m_DebugMode set.
class DebugVariablesEditorBase {
public:
    // The overlays made by the interface work; they appear only once their templates are registered.
    static constexpr std::string_view k_FrameRateCounterTemplate = "Debug/FrameRateCounter";
    static constexpr std::string_view k_GameLoopButtonsTemplate = "Debug/GameLoopButtons";

    bool DebugMode() const;
    bool GodMode() const { return DebugMode() && m_GodMode; }
    bool EmulateLowFPS() const { return DebugMode() && m_EmulateLowFPS; }
    bool ShowFPSCounter() const { return DebugMode() && m_ShowFPSCounter; }
    bool ShowGameLoopButtons() const { return DebugMode() && m_ShowGameLoopButtons; }
    void SetShowGameLoopButtons(bool value) { m_ShowGameLoopButtons = value; }
    void SetShowFPSCounter(bool value) { m_ShowFPSCounter = value; }

    // Run when the game manager is created: instantiates the debug overlays that are switched on.
    void InitOnGameManagerAwakeEvent() const;

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("m_DebugMode", m_DebugMode);
        visitor("m_GodMode", m_GodMode);
        visitor("m_EmulateLowFPS", m_EmulateLowFPS);
        visitor("m_ShowFPSCounter", m_ShowFPSCounter);
        visitor("m_ShowGameLoopButtons", m_ShowGameLoopButtons);
    }

private:
    bool m_DebugMode = false;
    bool m_GodMode = false;
    bool m_EmulateLowFPS = false;
    bool m_ShowFPSCounter = false;
    bool m_ShowGameLoopButtons = false;
};

// The game's own debug settings join here.
class DebugVariablesEditor : public DebugVariablesEditorBase {};

}  // namespace VelmoraSDKSlim
