#pragma once

#include <map>
#include <string>
#include <string_view>

#include "content/data/DataFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Resources;
class Scene;
}  // namespace engine

class GameGuide;
class TaskUI;

namespace content {

// assets/guide/tutorial.json: the tutorial's levels, each a list of steps, each step one or more step
// components with their fields ({"type": "WinAuction", "indexUi": 0}). A step of one component may give
// it inline; a step of several lists them under "components".
inline constexpr const char* kTutorialFile = "guide/tutorial.json";

// What the steps refer to in the scene: the task list, and the objects a step may watch by name.
struct TutorialScene {
    engine::Ref<TaskUI> taskList;
    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> objects;
};

// Builds the guide under `parent`: one inactive container per level and one inactive step object per step.
// A step that cannot be read is reported and left out; the rest of its level stays.
DataErrors BuildTutorial(std::string_view text, GameGuide& guide, const TutorialScene& scene,
                         const engine::Resources& resources, std::string_view file = kTutorialFile);

}  // namespace content
