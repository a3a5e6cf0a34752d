#pragma once

#include "engine/core/Component.h"

// Darkens and clears the screen once, on its first frame (a scene opening through black).
class FadeEffect : public engine::Component {
public:
    int fadeTime = 1;  // seconds each way

protected:
    void Start() override;
};
