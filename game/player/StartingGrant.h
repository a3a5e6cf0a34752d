#pragma once

#include "engine/core/Component.h"

// Pays the one-time starting grant on the game's first frame, so a new player can afford a first auction;
// the grant itself makes sure it is paid once per install.
class StartingGrant : public engine::Component {
protected:
    void Start() override;
};
