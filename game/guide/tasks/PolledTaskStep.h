#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class InitTaskUI;

// A tutorial step that waits for the player to do something in the game: from one second after it starts
// it checks its condition at a fixed rate and moves the guide on once the condition holds. It never times
// out.
class PolledTaskStep : public engine::Component {
public:
    void WaitForComplete();
    // Whether the game is where the step waits for it to be; also read by the tip that leads to the step.
    virtual bool IsComplete() const = 0;

protected:
    explicit PolledTaskStep(double repeatSeconds) : m_RepeatSeconds(repeatSeconds) {}

    void Start() override;
    // Runs before polling starts.
    virtual void OnFirstFrame() {}
    // Runs once the condition held, before the guide moves on.
    virtual void MarkTaskDone() {}
    virtual void OnCompleted() {}

private:
    double m_RepeatSeconds;
};

// A polled step that belongs to a task list: started in a run where the list was not opened (the level
// started again), it rebuilds the list with the tasks before its own shown as done; once done, its own task
// is shown as done too, so the list reads the same as at a later start.
class ListedTaskStep : public PolledTaskStep {
public:
    // The last task slot already done when this step starts; -1 for none.
    int indexUi = 0;
    engine::Ref<InitTaskUI> initTaskUI;

protected:
    using PolledTaskStep::PolledTaskStep;

    void OnFirstFrame() override;
    void MarkTaskDone() override;
};
