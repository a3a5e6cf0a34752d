/*
 * Builds the parts a step works with and stamps its log lines with the game time.
 */
#include "app/autoplay/BotContext.h"

#include "app/autoplay/AutoplayReport.h"
#include "engine/loop/Engine.h"

namespace app::autoplay {

// The interface locator is handed to the observer and the input, so it has to stay declared before
// them.
BotContext::BotContext(engine::Engine& engine, AutoplayReport& report, Hands hands)
    : m_Engine(engine), m_Report(report), m_Ui(engine), m_Game(engine, m_Ui), m_Input(engine, m_Ui, hands) {}

double BotContext::now() const {
    return m_Engine.time().time();
}

void BotContext::Log(std::string_view step, std::string_view message) {
    m_Report.Line(now(), step, message);
}

}  // namespace app::autoplay
