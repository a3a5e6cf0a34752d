/*
 * Writes progress lines and the closing summary to a stream it does not own, flushing after each
 * so that a run cut short keeps its output.
 */
#include "app/autoplay/AutoplayReport.h"

#include <cstdio>
#include <ostream>

#include "engine/json/JsonText.h"

namespace app::autoplay {

void AutoplayReport::Line(double gameTime, std::string_view step, std::string_view message) {
    char stamp[32];
    // Eight characters with two decimals keep the columns aligned up to 99999.99 s.
    std::snprintf(stamp, sizeof stamp, "[%8.2f s] ", gameTime);
    m_Out << stamp << step << ": " << message << std::endl;
}

void AutoplayReport::Summary(const AutoplaySummary& summary) {
    m_Out << engine::DumpJsonText(ToJson(summary)) << std::endl;
}

}  // namespace app::autoplay
