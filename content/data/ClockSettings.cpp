#include "content/data/ClockSettings.h"

#include <cmath>

#include "engine/json/JsonUtility.h"
#include "engine/resources/Resources.h"
#include "game/shop/GameTimer.h"

namespace content {

namespace {

ClockSettings SettingsOf(const GameTimer& timer) {
    return {timer.startWeek, timer.startDay, timer.startHours, timer.startMinutes, timer.timerSpeed};
}

// Takes `read` into `kept` when it is allowed, else reports it and keeps the old value.
template <class T, class Allowed>
void Take(T read, T& kept, Allowed allowed, std::string_view field, std::string_view rule,
          std::string_view file, DataErrors& errors) {
    if (allowed(read)) {
        kept = read;
        return;
    }
    errors.push_back(std::string(file) + ": " + std::string(field) + ": " + std::string(rule));
}

// The clock counts game seconds in a float, which still resolves a second only below 2^24 s (about 27
// weeks), and a start week is multiplied into seconds.
constexpr int kLastStartWeek = 26;
// A game day per second: faster, a frame's step of the clock skips whole hours.
constexpr float kFastestTimerSpeed = 86400.0f;

bool Within(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

}  // namespace

DataErrors ApplyClockSettings(const engine::Resources& resources, GameTimer& timer) {
    return ApplyDataFile(resources, ClockSettings::kFile,
                         [&timer](std::string_view text) { return ApplyClockSettingsText(text, timer); });
}

DataErrors ApplyClockSettingsText(std::string_view text, GameTimer& timer, std::string_view file) {
    DataErrors errors;
    const std::optional<nlohmann::json> json = ParseDataObject(text, file, errors);
    if (!json) return errors;
    // Each value is read on its own, so one of the wrong kind leaves the others to apply.
    ClockSettings read = SettingsOf(timer);
    for (const auto& [key, value] : json->items()) {
        ClockSettings one = read;
        if (const engine::JsonResult result = engine::FromJsonOverwrite(nlohmann::json{{key, value}}, one);
            !result) {
            errors.push_back(std::string(file) + ": " + result.Error());
        } else {
            read = one;
        }
    }
    Take(
        read.startWeek, timer.startWeek, [](int week) { return Within(week, 1, kLastStartWeek); },
        "startWeek", "must be 1 to " + std::to_string(kLastStartWeek), file, errors);
    Take(
        read.startDay, timer.startDay, [](int day) { return Within(day, 1, 7); }, "startDay",
        "must be 1 (Monday) to 7 (Sunday)", file, errors);
    Take(
        read.startHours, timer.startHours, [](int hours) { return Within(hours, 0, 23); }, "startHours",
        "must be 0 to 23", file, errors);
    Take(
        read.startMinutes, timer.startMinutes, [](int minutes) { return Within(minutes, 0, 59); },
        "startMinutes", "must be 0 to 59", file, errors);
    Take(
        read.timerSpeed, timer.timerSpeed,
        [](float speed) { return std::isfinite(speed) && speed > 0.0f && speed <= kFastestTimerSpeed; },
        "timerSpeed", "must be a positive number of game seconds per second, at most 86400", file, errors);
    return errors;
}

}  // namespace content
