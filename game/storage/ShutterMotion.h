#pragma once

namespace engine {
class Transform;
}

// Slides a roll-up door to `height` (local y) over `seconds`, replacing any slide still under way. The door's
// rattle plays on the game's sound-effect source; an opening door clears that clip once it is fully up.
void SlideShutter(engine::Transform& door, float height, float seconds, bool opening);
