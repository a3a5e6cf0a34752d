#pragma once

#include "engine/player/MoveInputSource.h"

namespace engine {

class Input;

// Desktop walking: W/S or Up/Down forward and back, A/D or Left/Right sideways, Left Shift sprints.
class KeyboardMoveSource : public MoveInputSource {
public:
    explicit KeyboardMoveSource(const Input& input) : m_Input(input) {}

    MoveInput ReadMove() override;

private:
    const Input& m_Input;
};

}  // namespace engine
