/*
 * Builds the tutorial's two pieces of interface, the guide panel and the task list, and returns
 * the component that runs each. Both builders create a root element, add the game component to it,
 * then make the child texts and store pointers to them in that component's fields. Whatever
 * changes on screen later is reached through those fields, so a child that is not stored there
 * stays as built. The task list also carries a TaskListLayout, which is given the same sizes the
 * lines are built with.
 */
#include "content/interface/GuidePanelBuilder.h"

#include <string>

#include "content/interface/TaskListLayout.h"
#include "content/ui/GameWidgets.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/guide/GuidePanel.h"
#include "game/guide/tasks/TaskUI.h"

namespace content {

namespace {
using engine::ui::TextAnchor;

constexpr glm::vec4 kPanelColor{0.07f, 0.09f, 0.14f, 0.9f};
constexpr glm::vec4 kListColor{0.07f, 0.09f, 0.14f, 0.72f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kMuted{0.7f, 0.74f, 0.8f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.8f, 0.25f, 1.0f};
constexpr glm::vec4 kButtonColor{0.2f, 0.62f, 0.32f, 1.0f};

constexpr glm::vec2 kPanelSize{900.0f, 290.0f};
// As wide as the task line below it, and clear of the tip line at the top centre.
constexpr float kListWidth = 440.0f;
constexpr float kListTitleHeight = 56.0f;
constexpr float kListLineHeight = 50.0f;

// Every line made here lets presses through, so on the guide panel a tap on the words still lands
// on the panel and is stopped there.
engine::ui::Text& Line(engine::Transform& parent, std::string name, int fontSize, const glm::vec4& color,
                       TextAnchor alignment) {
    engine::ui::Text& line = engine::ui::Label(parent, std::move(name), {}, fontSize, color);
    line.SetAlignment(alignment);
    line.SetRaycastTarget(false);
    return line;
}
}  // namespace

GuidePanel& BuildGuidePanel(engine::Transform& canvasRoot) {
    // The panel takes presses, so a tap on it never reaches the world behind.
    engine::ui::Image& panel = MakeRoundedPanel(canvasRoot, "GuidePanel", kPanelColor, kPanelSize);
    PlaceAt(RectOf(panel), {0.5f, 0.0f}, {0.0f, 24.0f});
    auto& guide = panel.gameObject().AddComponent<GuidePanel>();

    engine::ui::Text& title = Line(panel.transform(), "Title", 42, kGold, TextAnchor::MiddleLeft);
    title.SetFontStyle(engine::ui::FontStyle::Bold);
    // Anchored at the top left, 40 in from the edge; the width leaves the same margin on the
    // right: 900 - 80 = 820, and 40 + 820 + 40 = 900.
    PlaceAt(RectOf(title), {0.0f, 1.0f}, {40.0f, -22.0f}).SetSizeDelta({kPanelSize.x - 80.0f, 56.0f});
    guide.txtGameguideTitle = &title;

    engine::ui::Text& statement = Line(panel.transform(), "Statement", 32, kWhite, TextAnchor::UpperLeft);
    statement.SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Wrap);
    PlaceAt(RectOf(statement), {0.0f, 1.0f}, {40.0f, -86.0f}).SetSizeDelta({kPanelSize.x - 80.0f, 120.0f});
    guide.txtGameguideStatement = &statement;

    engine::ui::Text& command = Line(panel.transform(), "Command", 28, kMuted, TextAnchor::MiddleLeft);
    command.SetText("Tap CONTINUE when you are ready");
    PlaceAt(RectOf(command), {0.0f, 0.0f}, {40.0f, 26.0f}).SetSizeDelta({600.0f, 60.0f});
    guide.txtGameguideCommand = &command;

    auto& button =
        MakeGameButton(panel.transform(), "Continue", "CONTINUE", {260.0f, 72.0f}, kButtonColor, 32);
    PlaceAt(RectOf(button), {1.0f, 0.0f}, {-32.0f, 22.0f});
    guide.btn = &button;

    panel.gameObject().SetActive(false);
    return guide;
}

TaskUI& BuildTaskList(engine::Transform& canvasRoot, int slots) {
    engine::ui::RectTransform& area =
        engine::ui::CreateElement(canvasRoot.gameObject().scene(), "TaskList", &canvasRoot);
    // The area has no height of its own. Its children hang from its top edge with sizes of their
    // own, so they do not depend on it.
    PlaceAt(area, {0.0f, 1.0f}, {36.0f, -140.0f}).SetSizeDelta({kListWidth, 0.0f});
    auto& list = area.gameObject().AddComponent<TaskUI>();
    auto& layout = area.gameObject().AddComponent<TaskListLayout>();
    layout.width = kListWidth;
    layout.titleHeight = kListTitleHeight;
    layout.lineHeight = kListLineHeight;
    layout.list = &list;

    // Made before the title and the task lines so that it draws behind them. It starts as high as
    // the title alone, with no room for tasks yet.
    engine::ui::Image& backing =
        MakeRoundedPanel(area, "Backing", kListColor, {kListWidth, kListTitleHeight});
    backing.SetRaycastTarget(false);
    PlaceAt(RectOf(backing), {0.0f, 1.0f}, {0.0f, 0.0f});
    backing.gameObject().SetActive(false);
    layout.backing = &backing;

    engine::ui::Text& title = Line(area, "Title", 32, kGold, TextAnchor::MiddleLeft);
    title.SetFontStyle(engine::ui::FontStyle::Bold);
    title.SetText("Tasks");
    PlaceAt(RectOf(title), {0.0f, 1.0f}, {24.0f, -4.0f}).SetSizeDelta({kListWidth - 48.0f, kListTitleHeight});
    title.gameObject().SetActive(false);
    list.title = &title;

    for (int slot = 0; slot < slots; ++slot) {
        engine::ui::Text& line =
            Line(area, "Task " + std::to_string(slot), 28, kWhite, TextAnchor::MiddleLeft);
        // Each line starts at the same spot, just under the title, whatever its slot; spreading
        // them out is left to TaskListLayout, which got the line height above. The width keeps a
        // margin of 24 on both sides: 440 - 48 = 392.
        PlaceAt(RectOf(line), {0.0f, 1.0f}, {24.0f, -kListTitleHeight})
            .SetSizeDelta({kListWidth - 48.0f, kListLineHeight});
        line.gameObject().SetActive(false);
        // Lines are added in slot order, so task[i] is the element named "Task i". With zero slots
        // the list stays empty and only the title and backing exist.
        list.task.emplace_back(&line);
    }
    return list;
}

}  // namespace content
