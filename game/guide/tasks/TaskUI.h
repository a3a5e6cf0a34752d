#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}
struct TaskDetails;

// The tutorial's task list on screen: a title and a column of line slots. Done tasks are hidden, so the
// list shrinks as the player works through it.
class TaskUI : public engine::Component {
public:
    engine::Ref<engine::ui::Text> title;
    // The line slots, in order; each is shown and hidden with its object.
    std::vector<engine::Ref<engine::ui::Text>> task;
    // The slot the next CompleteTask hides.
    int currentTask = 0;

    // Hides the current slot (when it is one) and moves on to the next.
    void CompleteTask();
    void ResetTask();

    // Each slot takes the matching line of the asset's first list and is shown; slots past its lines
    // are hidden.
    void Fill(const TaskDetails& details);
    void SetSlotShown(int slot, bool shown);
    int SlotCount() const { return static_cast<int>(task.size()); }
};
