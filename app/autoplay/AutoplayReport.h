#pragma once

#include <iosfwd>
#include <string_view>

#include "app/autoplay/AutoplaySummary.h"

namespace app::autoplay {

// The bot's output: one line per step and event, stamped with the game time, and last the summary as one
// JSON object on its own line.
class AutoplayReport {
public:
    explicit AutoplayReport(std::ostream& out) : m_Out(out) {}

    // "[  12.35 s] sign in: signed in to Maple Self Storage for 35"
    void Line(double gameTime, std::string_view step, std::string_view message);
    void Summary(const AutoplaySummary& summary);

private:
    std::ostream& m_Out;
};

}  // namespace app::autoplay
