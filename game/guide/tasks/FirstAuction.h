#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/guide/tasks/TaskDetails.h"

class TaskUI;

// Follows a new player's first auction through four tasks (open the catalogue, drive, reach the site, win),
// each checked once a second, and stores how far they got so that a later start carries on.
class FirstAuction : public engine::Component {
public:
    static constexpr const char* kProgressKey = "FirstAuction";
    static constexpr int kTasks = 4;

    engine::Ref<TaskUI> taskUI;
    std::shared_ptr<const TaskDetails> taskDetail;
    // The task being watched (1 to 4); 5 once all are done, 0 when tracking ended in this run.
    int currentTaskIndex = 1;

    void Update_();
    void NextStep();

protected:
    void Start() override;

private:
    bool CurrentTaskDone() const;
};
