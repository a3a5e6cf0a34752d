/*
 * Passes its texts and status to the shared guide panel at start, and does nothing when the
 * interactions panel or its guide panel is absent.
 */
#include "game/guide/steps/GameGuidePanel.h"

#include "game/guide/GuidePanel.h"
#include "game/common/PopupManager.h"
#include "game/storage/interaction/GameInteractions.h"

void GameGuidePanel::Start() {
    GameInteractions* panel = PopupManager::Instance().interactions.Get();
    if (panel == nullptr || !panel->guidePanel) return;
    panel->guidePanel->ShowGuidePanel(gameguideTitle, gameguideStatement, gameguideCommand, status);
}
