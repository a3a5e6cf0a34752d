#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "sdk/core/singleton/Singleton.h"

struct TaskDetails;

// The tutorial's step sequencer. Each level is a list of step objects, all children of one level container
// that is shown while the level runs. A step works while it is shown and calls NextStep when it is done; a
// level's last step starts the next level. The level reached is stored, the step within it is not, so an
// interrupted level starts again from its first step.
class GameGuide : public VelmoraSDKSlim::Singleton<GameGuide> {
public:
    static constexpr const char* kGuideLevelKey = "GuideLevel";
    // The task list is rebuilt by the task steps only while the last opened list stored 0 or 1 here.
    static constexpr const char* kGuideUiKey = "GuideUI";

    struct GuideLevel {
        std::vector<engine::Ref<engine::GameObject>> level;
    };

    // Scene data: the levels in order.
    std::vector<GuideLevel> guideLevels;
    // Index of the current level; stored. Equal to the number of levels once the guide is finished.
    int guideLevel = 0;
    // Index of the active step in the current level; per run.
    int currentStep = 0;

    // Shows the current level's container and its current step; nothing once the guide is finished.
    void ShowGuide();
    // Hides the active step and shows the next one.
    void NextStep();
    // Ends the current level (run by its last step) and shows the next one.
    void StartNextLevel();
    bool IsFinished() const;

    // Rebuilds the task list from `taskDetail` with the slots 0 to `index` hidden as done, unless a later
    // task list than the tutorial's first two has been opened.
    void GameUi(int index, const TaskDetails& taskDetail);
    void AssignUI(const TaskDetails& taskDetail, int index);

protected:
    void Start() override;

private:
    // The current level's step at `index`, or null outside the level.
    engine::GameObject* StepAt(int index) const;
    int StepCount() const;
};
