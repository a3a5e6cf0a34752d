#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "sdk/menus/manager/MenuScreensRefs.h"
#include "sdk/menus/screens/RewardSlider.h"
#include "sdk/menus/screens/Screen_Brieface.h"
#include "sdk/menus/screens/Screen_LevelCompleted.h"
#include "sdk/menus/screens/Screen_LevelFailed.h"
#include "sdk/menus/screens/Screen_LevelFailedwithRevive.h"
#include "sdk/menus/screens/Screen_Loading.h"
#include "sdk/menus/screens/Screen_Settings.h"
#include "sdk/menus/screens/Screen_Welcome.h"

// The menus' interface trees, made in code with the child names the screens look up when they start. Lay
// them out under a canvas made for the 1080 x 1920 portrait reference (menu_style::k_ReferenceResolution).
// Every screen but the welcome screen is built hidden; build inside a DeferredCreationScope so the screens
// start after the managers they talk to.

// All five managed screens under a full-screen "Menu Screens" root, followed by the registry that hands
// them to the menu manager; the welcome screen stays shown on every game reset.
VelmoraSDKSlim::MenuManagerV1::MenuScreensRefs& BuildMenuScreens(engine::Transform& canvas);

Screen_Welcome& BuildWelcomeScreen(engine::Transform& parent);
Screen_Settings& BuildSettingsScreen(engine::Transform& parent);
Screen_LevelCompleted& BuildLevelCompletedScreen(engine::Transform& parent);
Screen_LevelFailed& BuildLevelFailedScreen(engine::Transform& parent);
Screen_LevelFailedwithRevive& BuildLevelFailedWithReviveScreen(engine::Transform& parent);

// The needle over the multipliers X2 X3 X5 X3 X2 on a 0..5 track.
RewardSlider& BuildRewardSlider(engine::Transform& parent, float y);
// The briefcase popup, built hidden; ShowPopup opens it.
Screen_Brieface& BuildBriefcasePopup(engine::Transform& parent, engine::AudioClipPtr cashCollect);
// The loading view, built hidden; LoadLevel shows it.
Screen_Loading& BuildLoadingScreen(engine::Transform& parent);
