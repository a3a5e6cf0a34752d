/*
 * Builds the world that guide tests share: popups, the interactions panel, the guide panel, a task
 * list and a guide without levels. A test inherits GuideWorld, calls AddLevel and then AddStep to
 * fill the guide, and steps the world to start it. The constructor does not step, so levels, step
 * settings and preferences can all be prepared before the guide's first frame. The remaining
 * helpers read back what is shown.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/common/PopupManager.h"
#include "game/guide/GameGuide.h"
#include "game/guide/GuidePanel.h"
#include "game/guide/tasks/TaskDetails.h"
#include "game/guide/tasks/TaskUI.h"
#include "game/storage/interaction/GameInteractions.h"
#include "tests/support/TestWorld.h"

namespace guide_test {

// A text in a box of its own, hidden, as the interactions panel holds its texts.
inline engine::ui::Text& BoxedText(engine::Transform& root, const std::string& name) {
    engine::ui::RectTransform& box =
        engine::ui::CreateElement(root.gameObject().scene(), name + " Box", &root);
    engine::ui::Text& text = engine::ui::Label(box, name, "");
    box.gameObject().SetActive(false);
    return text;
}

// Reads the box's own flag, not the text's, because BoxedText hides the box and leaves the text
// itself active.
inline bool BoxShown(const engine::Ref<engine::ui::Text>& text) {
    return text->transform().parent()->gameObject().activeSelf();
}

// Wraps the lines in a single task group, titled "Tutorial", and moves them into it.
inline std::shared_ptr<TaskDetails> Tasks(std::vector<std::string> lines) {
    auto details = std::make_shared<TaskDetails>();
    details->taskData.push_back({"Tutorial", std::move(lines)});
    return details;
}

// The interface the guide talks to (the interactions panel with the guide panel, a task list of five slots)
// and a guide whose levels the test adds, each step an inactive object under an inactive level container.
class GuideWorld {
public:
    // Half of the 0.02 s that the guide panel takes per typed character, so typing can be watched
    // closely.
    static constexpr double kFrame = 0.01;
    static constexpr int kTaskSlots = 5;

    // Declared first, so it is built before the constructor body uses it. The pointers below refer
    // to objects that live in this world and do not own them.
    testing_support::TestWorld world;
    PopupManager* popups = nullptr;
    GameInteractions* interactions = nullptr;
    GuidePanel* guidePanel = nullptr;
    TaskUI* taskUI = nullptr;
    GameGuide* guide = nullptr;

    explicit GuideWorld(double frameSeconds = kFrame) : world({.frameSeconds = frameSeconds}) {
        popups = &world.Create("Popups").AddComponent<PopupManager>();
        engine::ui::RectTransform& root = engine::ui::CreateElement(world.scene(), "Interactions");
        interactions = &root.gameObject().AddComponent<GameInteractions>();
        interactions->txtGameguide = &BoxedText(root, "txtGameguide");
        interactions->txtTaskList = &BoxedText(root, "txtTaskList");
        interactions->txtMassage01 = &BoxedText(root, "txtMassage01");
        interactions->txtInteraction = &BoxedText(root, "txtInteraction");
        popups->interactions = interactions;
        BuildGuidePanel(root);

        engine::ui::RectTransform& list = engine::ui::CreateElement(world.scene(), "TaskList");
        taskUI = &list.gameObject().AddComponent<TaskUI>();
        taskUI->title = &engine::ui::Label(list, "Title", "");
        for (int slot = 0; slot < kTaskSlots; ++slot)
            taskUI->task.emplace_back(&engine::ui::Label(list, "Task " + std::to_string(slot), ""));
        popups->taskUI = taskUI;

        guide = &world.Create("GameGuide").AddComponent<GameGuide>();
    }

    engine::PreferenceStore& prefs() { return world.engine().prefs(); }

    // A new level container; its steps are added with Step.
    engine::GameObject& AddLevel() {
        // The name takes the level count before the new entry is added, so the first container is
        // "Level 0". Container and guideLevels entry are added together, which keeps child order
        // and level order the same.
        engine::GameObject& container =
            world.Create("Level " + std::to_string(guide->guideLevels.size()), &guide->transform());
        container.SetActive(false);
        guide->guideLevels.emplace_back();
        return container;
    }

    // A new step at the end of the last level, with the step component T.
    template <class T>
    T& AddStep(const std::string& name = "Step") {
        // Takes the guide's last child as the container of the last level. This needs an earlier
        // AddLevel call, and nothing else may be added under the guide, or the step would land in
        // the wrong place.
        engine::GameObject& container =
            guide->transform().GetChild(guide->transform().childCount() - 1)->gameObject();
        engine::GameObject& step = world.Create(name, &container.transform());
        // The step is switched off before its component is added, so it stays hidden until the
        // guide shows it. The returned component can still be given its settings.
        step.SetActive(false);
        guide->guideLevels.back().level.emplace_back(&step);
        return step.AddComponent<T>();
    }

    // Both indices count from zero and are not range-checked.
    engine::GameObject& StepObject(int level, int step) const {
        return *guide->guideLevels[level].level[step];
    }
    // True only if the step and its level container are both active, so a step left on inside a
    // hidden level counts as not shown.
    bool StepShown(int level, int step) const { return StepObject(level, step).activeInHierarchy(); }

    // One flag per slot in list order, taken from the slot's own state whether or not the list
    // around it is visible.
    std::vector<bool> SlotsShown() const {
        std::vector<bool> shown;
        for (const auto& slot : taskUI->task)
            shown.push_back(slot->gameObject().activeSelf());
        return shown;
    }

private:
    void BuildGuidePanel(engine::Transform& root) {
        engine::ui::RectTransform& panel = engine::ui::CreateElement(world.scene(), "GuidePanel", &root);
        guidePanel = &panel.gameObject().AddComponent<GuidePanel>();
        guidePanel->txtGameguideTitle = &engine::ui::Label(panel, "Title", "");
        guidePanel->txtGameguideStatement = &engine::ui::Label(panel, "Statement", "");
        guidePanel->txtGameguideCommand = &engine::ui::Label(panel, "Command", "Tap to continue");
        guidePanel->btn = &engine::ui::MakeButton(panel, "Continue", "CONTINUE");
        // Hidden once it is fully wired, so that a test sees it only after the guide has opened
        // it.
        panel.gameObject().SetActive(false);
        interactions->guidePanel = guidePanel;
    }
};

}  // namespace guide_test
