#pragma once

namespace VelmoraSDKSlim {

// The Menus section of GameConfig.
class MenuVariablesEditorBase {
public:
    bool UseScreenSettings = false;
    // Seconds before a screen's "no thanks" choice appears.
    float TimeToShowNoThanks = 2.0f;
    // Seconds the revive offer stays open.
    float TimeToAllowRevive = 10.0f;

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("UseScreenSettings", UseScreenSettings);
        visitor("TimeToShowNoThanks", TimeToShowNoThanks);
        visitor("TimeToAllowRevive", TimeToAllowRevive);
    }
};

// The game's own menu settings join here.
class MenuVariablesEditor : public MenuVariablesEditorBase {};

}  // namespace VelmoraSDKSlim
