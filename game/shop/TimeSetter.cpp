/*
 * Formats a 12-hour time as padded text and gives it as a number of minutes.
 */
#include "game/shop/TimeSetter.h"

#include <cstdio>

std::string TimeSetter::timeString() {
    period = isPM ? "PM" : "AM";
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d %s", hours, minutes, period.c_str());
    return text;
}

std::chrono::minutes TimeSetter::timer12H() const {
    // Ignores the half of the day: 8:30 gives 510 minutes for morning and evening alike.
    return std::chrono::hours(hours) + std::chrono::minutes(minutes);
}

std::chrono::minutes TimeSetter::timer24H() const {
    const int hour = period == "PM" ? hours + 12 : hours;
    return std::chrono::hours(hour) + std::chrono::minutes(minutes);
}
