#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/coroutine/Coroutine.h"

// A step that types a one-line tip and, when shown, moves the guide on once the player has had time to read
// it: 0.05 s per character and 2 s more.
class GameGuideUI : public engine::Component {
public:
    static constexpr double kReadingSecondsPerCharacter = 0.05;
    static constexpr double kLingerSeconds = 2.0;

    std::string statement;
    bool status = true;

protected:
    void Start() override;

private:
    engine::Coroutine AdvanceAfterReading(double seconds);
};
