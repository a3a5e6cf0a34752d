#pragma once

#include <array>
#include <chrono>
#include <string>

#include "engine/events/ThreadSafeEvent.h"
#include "sdk/core/singleton/Singleton.h"

// The in-game clock of days and weeks shown on the HUD. It advances with game time multiplied by
// `timerSpeed` and starts again from the configured start at every launch; nothing of it is saved.
class GameTimer : public VelmoraSDKSlim::Singleton<GameTimer> {
public:
    // Day-and-week text ("Monday / Week1") and time text ("08:05 AM").
    using TimerUpdatedEvent = engine::ThreadSafeEvent<const std::string&, const std::string&>;

    // Scene data: where the clock starts (week and day 1-based, day 1 = Monday).
    int startWeek = 1;
    int startDay = 1;
    int startHours = 0;
    int startMinutes = 0;
    // Game seconds since Monday 00:00 of week 1.
    float elapsedTime = 0.0f;
    bool isRunning = false;
    // Game seconds per second of game time; scene data.
    float timerSpeed = 1.0f;
    // Raised at every change of the clock, every frame while it runs.
    TimerUpdatedEvent OnTimerUpdated;
    std::array<std::string, 7> daysOfWeek{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                          "Friday", "Saturday", "Sunday"};
    // The clock as a calendar date, counted from 1 January 2024, 00:00.
    std::chrono::sys_seconds gameDateTime{};

    // The clock reading of the start values, in game seconds.
    float StartTime() const;

    void StartTimer();
    void PauseTimer();
    // Stops the clock at its start and tells the subscribers once.
    void ResetTimer();
    // Formats the current reading and raises OnTimerUpdated.
    void NotifyTimeChange();

protected:
    void Start() override;
    void Update() override;
};
