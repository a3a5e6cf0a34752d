#pragma once

#include "engine/core/Component.h"

// A step that lets the player walk and look, or holds them still.
class PlayControlsStatus : public engine::Component {
public:
    bool status = true;

protected:
    void Start() override;
};
