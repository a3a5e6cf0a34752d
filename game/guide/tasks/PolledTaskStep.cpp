/*
 * Drives a waiting step: the first-frame hook runs, then a timer polls IsComplete, and success
 * runs the two completion hooks before the guide advances. Listed steps use the hooks to keep the
 * task list in line with their position.
 */
#include "game/guide/tasks/PolledTaskStep.h"

#include "game/guide/GameGuide.h"
#include "game/guide/tasks/InitTaskUI.h"

namespace {
constexpr double kFirstCheckSeconds = 1.0;
}

void PolledTaskStep::Start() {
    OnFirstFrame();
    InvokeRepeating(&PolledTaskStep::WaitForComplete, kFirstCheckSeconds, m_RepeatSeconds);
}

void PolledTaskStep::WaitForComplete() {
    if (!IsComplete()) return;
    // Stopped first, so that one step advances the guide only once.
    CancelInvoke(&PolledTaskStep::WaitForComplete);
    MarkTaskDone();
    OnCompleted();
    GameGuide::Instance().NextStep();
}

void ListedTaskStep::OnFirstFrame() {
    if (initTaskUI && !initTaskUI->isActive && initTaskUI->taskDetail)
        GameGuide::Instance().GameUi(indexUi, *initTaskUI->taskDetail);
}

void ListedTaskStep::MarkTaskDone() {
    // With indexUi 1, slots 0 and 1 were done at the start; passing 2 adds this step's own.
    if (initTaskUI && initTaskUI->taskDetail)
        GameGuide::Instance().GameUi(indexUi + 1, *initTaskUI->taskDetail);
}
