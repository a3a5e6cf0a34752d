#pragma once

#include <string_view>

#include "app/autoplay/AutoplaySummary.h"
#include "app/autoplay/BotInput.h"
#include "app/autoplay/GameObserver.h"
#include "app/autoplay/UiLocator.h"

namespace engine {
class Engine;
}

namespace app::autoplay {

class AutoplayReport;

// What a step works with: eyes on the game (the interface and the observer), hands on the input, the
// summary it fills in and the report it writes progress lines to.
class BotContext {
public:
    BotContext(engine::Engine& engine, AutoplayReport& report, Hands hands = Hands::KeysAndTouch);

    UiLocator& ui() { return m_Ui; }
    const GameObserver& game() const { return m_Game; }
    BotInput& input() { return m_Input; }
    AutoplaySummary& summary() { return m_Summary; }
    const AutoplaySummary& summary() const { return m_Summary; }
    // Game time, seconds.
    double now() const;
    // A progress line, stamped with the game time.
    void Log(std::string_view step, std::string_view message);

private:
    engine::Engine& m_Engine;
    AutoplayReport& m_Report;
    UiLocator m_Ui;
    GameObserver m_Game;
    BotInput m_Input;
    AutoplaySummary m_Summary;
};

}  // namespace app::autoplay
