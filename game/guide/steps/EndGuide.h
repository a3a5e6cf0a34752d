#pragma once

#include "engine/core/Component.h"

// A level's last step: it ends the level and starts the next one.
class EndGuide : public engine::Component {
protected:
    void Start() override;
};
