/*
 * Keeps the whole clock in `elapsedTime`, a count of game seconds, and derives the shown values
 * from it. Start loads the configured reading and sets the clock running, Update adds the scaled
 * frame time, and NotifyTimeChange splits the total into week, day and time before it raises the
 * event. Start itself raises nothing, so subscribers get their first reading from a running Update
 * or a reset.
 */
#include "game/shop/GameTimer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/loop/Engine.h"

namespace {
constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerWeek = 7 * kSecondsPerDay;
constexpr float kDay = 86400.0f;
constexpr float kHour = 3600.0f;
constexpr float kMinute = 60.0f;

// Floor division and remainder, so that a clock set before its origin still names a day.
int FloorDiv(int value, int divisor) {
    const int quotient = value / divisor;
    // Integer division rounds toward zero, so -1 / 7 gives 0; an inexact result with mixed signs
    // steps down, here to -1.
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}
int FloorMod(int value, int divisor) {
    return value - FloorDiv(value, divisor) * divisor;
}
float FloorModF(float value, float divisor) {
    const float remainder = std::fmod(value, divisor);
    // fmod keeps the sign of the value: -60 against a day stays -60 and becomes 86340 here, which
    // reads as 23:59.
    return remainder < 0.0f ? remainder + divisor : remainder;
}
}  // namespace

float GameTimer::StartTime() const {
    // Day and week count from 1, so Monday of week 1 sits one day and one week past the origin.
    const int seconds = startDay * kSecondsPerDay + startWeek * kSecondsPerWeek + startHours * 3600 +
                        startMinutes * 60 - (kSecondsPerDay + kSecondsPerWeek);
    // Day 2 of week 1 at 08:05 gives 172800 + 604800 + 29100 - 691200 = 115500, one day and 08:05
    // past the origin.
    return static_cast<float>(seconds);
}

void GameTimer::Start() {
    elapsedTime = StartTime();
    isRunning = true;
}

void GameTimer::Update() {
    if (!isRunning) return;
    elapsedTime += static_cast<float>(engine::Engine::Get().time().deltaTime()) * timerSpeed;
    NotifyTimeChange();
}

void GameTimer::StartTimer() {
    isRunning = true;
}

void GameTimer::PauseTimer() {
    isRunning = false;
}

void GameTimer::ResetTimer() {
    isRunning = false;
    elapsedTime = StartTime();
    NotifyTimeChange();
}

void GameTimer::NotifyTimeChange() {
    const float t = elapsedTime;
    // Floor, not truncation: one second before the origin is day -1, which gives index 6 (Sunday)
    // and week 0.
    const int days = static_cast<int>(std::floor(t / kDay));
    const std::string& dayName = daysOfWeek[static_cast<std::size_t>(FloorMod(days, 7))];
    const int hours = static_cast<int>(std::floor(FloorModF(t, kDay) / kHour));
    const int minutes = static_cast<int>(std::floor(FloorModF(t, kHour) / kMinute));
    const int seconds = static_cast<int>(std::floor(FloorModF(t, kMinute)));
    const char* period = hours < 12 ? "AM" : "PM";

    using namespace std::chrono;
    gameDateTime = sys_days{year{2024} / January / 1} + std::chrono::days(days) + std::chrono::hours(hours) +
                   std::chrono::minutes(minutes) + std::chrono::seconds(seconds);

    // Hours 0 and 12 both read as 12, and 13 reads as 1.
    const int hours12 = hours % 12 == 0 ? 12 : hours % 12;
    char timeText[32];
    const int timeLength = std::snprintf(timeText, sizeof timeText, "%02d:%02d %s", hours12, minutes, period);
    // snprintf returns a negative number on failure; clamped to 0 it gives an empty text instead
    // of a huge length.
    m_TimeText.assign(timeText, static_cast<std::size_t>(std::max(timeLength, 0)));
    char week[16];
    const char* weekEnd = std::to_chars(week, week + sizeof week, FloorDiv(days, 7) + 1).ptr;
    m_DayText.assign(dayName);
    m_DayText.append(" / Week");
    m_DayText.append(week, static_cast<std::size_t>(weekEnd - week));
    OnTimerUpdated.Raise(m_DayText, m_TimeText);
}
