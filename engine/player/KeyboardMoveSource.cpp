#include "engine/player/KeyboardMoveSource.h"

#include "engine/input/Input.h"

namespace engine {

MoveInput KeyboardMoveSource::ReadMove() {
    MoveInput move;
    move.direction.x = m_Input.GetKeyAxis(Key::A, Key::LeftArrow, Key::D, Key::RightArrow);
    move.direction.y = m_Input.GetKeyAxis(Key::S, Key::DownArrow, Key::W, Key::UpArrow);
    move.sprint = m_Input.GetKey(Key::LeftShift);
    return move;
}

}  // namespace engine
