/*
 * Shows or hides the tip at start, then a coroutine waits for the reading time or the goal,
 * whichever comes first, and advances the guide. With `status` false it only hides the tip and
 * schedules no advance.
 */
#include "game/guide/steps/GameGuideUI.h"

#include "engine/loop/Engine.h"
#include "engine/ui/text/Utf8.h"
#include "game/common/PopupManager.h"
#include "game/guide/GameGuide.h"
#include "game/guide/tasks/PolledTaskStep.h"
#include "game/storage/interaction/GameInteractions.h"

namespace {

void ShowTip(const std::string& statement, bool shown) {
    if (GameInteractions* panel = PopupManager::Instance().interactions.Get())
        panel->ShowGameGuide(statement, shown);
}

}  // namespace

bool GameGuideUI::GoalReached() const {
    const PolledTaskStep* wait = goal.Get();
    return wait != nullptr && wait->IsComplete();
}

void GameGuideUI::Start() {
    // A tip for something already done would only flash up: the earlier tip goes and this one stays away.
    const bool shown = status && !GoalReached();
    ShowTip(statement, shown);
    if (!status) return;
    // Counts decoded characters, not bytes, so accented text gets no extra time: 40 characters
    // give 40 * 0.05 + 2 = 4 seconds.
    const double characters = static_cast<double>(engine::ui::DecodeUtf8(statement).size());
    StartCoroutine(AdvanceAfterReading(characters * kReadingSecondsPerCharacter + kLingerSeconds));
}

engine::Coroutine GameGuideUI::AdvanceAfterReading(double seconds) {
    const double readBy = engine::Engine::Get().time().time() + seconds;
    co_await engine::WaitUntil(
        [this, readBy] { return GoalReached() || engine::Engine::Get().time().time() >= readBy; });
    // A tip whose reading time ran out is left up; only a reached goal takes it down here.
    if (GoalReached()) ShowTip({}, false);
    GameGuide::Instance().NextStep();
}
