#pragma once

#include "engine/core/Component.h"

// A step that fills a tank: one percent every 0.1 s from a second after it starts, shown on the task line,
// and the guide moves on at 100 %.
class FillingFuelGuide : public engine::Component {
public:
    int progress = 0;

    void Fueling();

protected:
    void Start() override;
};
