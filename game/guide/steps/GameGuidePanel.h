#pragma once

#include <string>

#include "engine/core/Component.h"

// A step that shows the guide panel; the panel's continue button moves the guide on.
class GameGuidePanel : public engine::Component {
public:
    bool status = true;
    std::string gameguideTitle;
    std::string gameguideStatement;
    std::string gameguideCommand;

protected:
    void Start() override;
};
