#pragma once

#include <string>

#include "engine/core/Component.h"

// A step that shows or hides the interactions panel's task line.
class GameGuideTaskUI : public engine::Component {
public:
    std::string statement;
    bool status = true;

protected:
    void Start() override;
};
