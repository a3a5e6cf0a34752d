#pragma once

class ToolManager;

namespace engine {
class Transform;
}

namespace content {

// Builds the scanner, bin, broom and paint roller models from primitives under `hand` (a point in front of
// the first-person camera), each with its PlayerTool and animator, and gives them to `tools` indexed by tool.
// Only the model of the tool already selected stays shown.
void BuildToolModels(ToolManager& tools, engine::Transform& hand);

}  // namespace content
