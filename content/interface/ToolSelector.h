#pragma once

class ToolScreen;

namespace engine {
class Transform;
}

namespace content {

// The tool selector on a 1920x1080 canvas: a button that opens the panel of tool buttons (hand, scanner,
// bin, broom, paint roller) and the paint roller's automatic-mode toggle. The panel starts closed.
ToolScreen& BuildToolSelector(engine::Transform& canvasRoot);

}  // namespace content
