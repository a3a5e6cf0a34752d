#pragma once

class GameInteractions;

namespace engine {
class Transform;
}

namespace content {

// The interactions panel on a 1920x1080 canvas: the message, label, tutorial and task boxes, the item panel
// with its scan, and the centre crosshair the look ray aims along. Every box starts hidden.
GameInteractions& BuildInteractionsPanel(engine::Transform& canvasRoot);

}  // namespace content
