/*
 * Places the task lines afresh in every late update, going by which are active, so showing or
 * hiding a line needs no call here.
 */
#include "content/interface/TaskListLayout.h"

#include "content/ui/GameWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/guide/tasks/TaskUI.h"

void TaskListLayout::LateUpdate() {
    if (!list) return;
    int shown = 0;
    for (const auto& line : list->task) {
        if (!line || !line->gameObject().activeSelf()) continue;
        // Hidden lines don't advance `shown`: by default the second shown line sits at -56 - 50 =
        // -106.
        content::RectOf(*line).SetAnchoredPosition({padding + 10.0f, -titleHeight - shown * lineHeight});
        ++shown;
    }
    const bool any = shown > 0;
    if (list->title) list->title->gameObject().SetActive(any);
    if (!backing) return;
    backing->gameObject().SetActive(any);
    content::RectOf(*backing).SetSizeDelta({width, titleHeight + shown * lineHeight + padding});
}
