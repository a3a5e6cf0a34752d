#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/guide/tasks/TaskDetails.h"

class TaskUI;

// A guide step that opens a task list: it fills the list from its asset, records which list is open and
// moves the guide on.
class InitTaskUI : public engine::Component {
public:
    engine::Ref<TaskUI> taskUI;
    std::shared_ptr<const TaskDetails> taskDetail;
    // Stored under "GuideUI" when the list opens.
    int intializeUi = 0;
    // This list has been opened in this run.
    bool isActive = false;

protected:
    void Start() override;
};
