#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"

class PolledTaskStep;

// A step that types a one-line tip and, when shown, moves the guide on once the player has had time to read
// it: 0.05 s per character and 2 s more. A tip that leads to a wait of the game goes as soon as the player
// has done what it asks, and is never shown to a player who did it before the tip came up.
class GameGuideUI : public engine::Component {
public:
    static constexpr double kReadingSecondsPerCharacter = 0.05;
    static constexpr double kLingerSeconds = 2.0;

    std::string statement;
    bool status = true;
    // The wait the tip tells the player how to end (the next step's), or none.
    engine::Ref<PolledTaskStep> goal;

protected:
    void Start() override;

private:
    bool GoalReached() const;
    engine::Coroutine AdvanceAfterReading(double seconds);
};
