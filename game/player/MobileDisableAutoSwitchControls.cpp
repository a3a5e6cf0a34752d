/*
 * Turns automatic control-scheme switching off once at the start, if an input component is
 * assigned.
 */
#include "game/player/MobileDisableAutoSwitchControls.h"

void MobileDisableAutoSwitchControls::Start() {
    if (playerInput) playerInput->SetNeverAutoSwitchControlSchemes(true);
}
