#pragma once

#include "engine/player/MoveInputSource.h"

namespace engine {

class Input;

// Desktop walking: W/S forward and back, A/D sideways, Left Shift sprints. The arrow keys are left to the
// view (they turn and tilt it).
class KeyboardMoveSource : public MoveInputSource {
public:
    explicit KeyboardMoveSource(const Input& input) : m_Input(input) {}

    MoveInput ReadMove() override;

private:
    const Input& m_Input;
};

}  // namespace engine
