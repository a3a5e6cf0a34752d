#pragma once

#include <string>

#include "app/autoplay/steps/Tapping.h"

namespace app::autoplay {

class BotContext;

// Reads the tutorial as a player does: logs each guide panel that comes up and taps its CONTINUE once the
// statement is written out and the button can be reached, so the tutorial never stands in the way of play.
class GuideReader {
public:
    // True when it tapped this frame; the play step then waits a frame.
    bool Update(BotContext& context);

private:
    RepeatedTap m_Continue;
    std::string m_LastPanel;
};

}  // namespace app::autoplay
