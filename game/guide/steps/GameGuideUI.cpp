#include "game/guide/steps/GameGuideUI.h"

#include "engine/ui/text/Utf8.h"
#include "game/guide/GameGuide.h"
#include "game/common/PopupManager.h"
#include "game/storage/interaction/GameInteractions.h"

void GameGuideUI::Start() {
    if (GameInteractions* panel = PopupManager::Instance().interactions.Get())
        panel->ShowGameGuide(statement, status);
    if (!status) return;
    const double characters = static_cast<double>(engine::ui::DecodeUtf8(statement).size());
    StartCoroutine(AdvanceAfterReading(characters * kReadingSecondsPerCharacter + kLingerSeconds));
}

engine::Coroutine GameGuideUI::AdvanceAfterReading(double seconds) {
    co_await engine::WaitForSeconds(seconds);
    GameGuide::Instance().NextStep();
}
