/*
 * Turns the held walking keys into one MoveInput, sampled afresh from Input whenever the
 * controller asks for it.
 */
#include "engine/player/KeyboardMoveSource.h"

#include "engine/input/Input.h"

namespace engine {

MoveInput KeyboardMoveSource::ReadMove() {
    MoveInput move;
    move.direction.x = m_Input.GetKeyAxis(Key::A, Key::D);
    move.direction.y = m_Input.GetKeyAxis(Key::S, Key::W);
    move.sprint = m_Input.GetKey(Key::LeftShift);
    return move;
}

}  // namespace engine
