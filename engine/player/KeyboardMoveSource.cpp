#include "engine/player/KeyboardMoveSource.h"

#include "engine/input/Input.h"

namespace engine {

namespace {
float Axis(const Input& input, Key negative, Key negativeAlt, Key positive, Key positiveAlt) {
    float value = 0.0f;
    if (input.GetKey(positive) || input.GetKey(positiveAlt)) value += 1.0f;
    if (input.GetKey(negative) || input.GetKey(negativeAlt)) value -= 1.0f;
    return value;
}
}  // namespace

MoveInput KeyboardMoveSource::ReadMove() {
    MoveInput move;
    move.direction.x = Axis(m_Input, Key::A, Key::LeftArrow, Key::D, Key::RightArrow);
    move.direction.y = Axis(m_Input, Key::S, Key::DownArrow, Key::W, Key::UpArrow);
    move.sprint = m_Input.GetKey(Key::LeftShift);
    return move;
}

}  // namespace engine
