#pragma once

#include <string_view>

#include "content/data/DataFile.h"

namespace engine {
class Resources;
}

class GameTimer;

namespace content {

// assets/game/clock.json: where the in-game clock starts and how fast it runs.
struct ClockSettings {
    static constexpr const char* kFile = "game/clock.json";

    int startWeek = 1;
    // 1 = Monday ... 7 = Sunday.
    int startDay = 1;
    int startHours = 0;
    int startMinutes = 0;
    // Game seconds per second.
    float timerSpeed = 60.0f;

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("startWeek", startWeek);
        visitor("startDay", startDay);
        visitor("startHours", startHours);
        visitor("startMinutes", startMinutes);
        visitor("timerSpeed", timerSpeed);
    }
};

// Sets the timer's start and speed from the file. A value out of its range (week outside 1 to 26, day
// outside 1 to 7, hours outside 0 to 23, minutes outside 0 to 59, a speed that is not above 0 and at most
// 86400) is reported and leaves the timer's own value; so does every value of a file that cannot be read.
DataErrors ApplyClockSettings(const engine::Resources& resources, GameTimer& timer);
// `file` only names the source in error messages.
DataErrors ApplyClockSettingsText(std::string_view text, GameTimer& timer,
                                  std::string_view file = ClockSettings::kFile);

}  // namespace content
