#pragma once

#include <chrono>
#include <string>

// A time of day as the auction catalogue writes its scheduled times: 12-hour clock with AM or PM.
struct TimeSetter {
    int hours = 8;
    int minutes = 0;
    bool isPM = true;
    // "AM" or "PM"; empty until timeString is first read, which is what sets it.
    std::string period;

    // "08:00 PM" for the defaults; refreshes `period` from `isPM`.
    std::string timeString();
    std::chrono::minutes timer12H() const;
    // Counts the afternoon from noon only once `period` says "PM" (that is, after timeString was read).
    std::chrono::minutes timer24H() const;

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("hours", hours);
        visitor("minutes", minutes);
        visitor("isPM", isPM);
        visitor("period", period);
    }
};
