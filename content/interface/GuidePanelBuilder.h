#pragma once

class GuidePanel;
class TaskUI;

namespace engine {
class Transform;
}

namespace content {

// The tutorial's panel at the bottom centre of a 1920x1080 canvas, clear of the thumb stick, the HUD's
// buttons and the crosshair: a title, the typed statement, the prompt and the CONTINUE button. Hidden.
GuidePanel& BuildGuidePanel(engine::Transform& canvasRoot);

// The tutorial's task list at the top left, under the level badge: a title and `slots` lines. Hidden lines
// take no room, the list shrinking as tasks are done.
TaskUI& BuildTaskList(engine::Transform& canvasRoot, int slots);

}  // namespace content
