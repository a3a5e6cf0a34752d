/*
 * Checks the game clock and the code around it: the HUD that shows its texts and the TimeSetter
 * value type. A clock test either sets elapsedTime, in game seconds, and calls NotifyTimeChange()
 * by hand, or steps the world and lets the timer advance itself. The day and time texts come out
 * through OnTimerUpdated, where ClockReadings stores them for the assertions. Start settings are
 * made before the world is stepped, because the first reading announced must already show them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/player/HUD.h"
#include "game/shop/GameTimer.h"
#include "game/shop/TimeSetter.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace std::chrono_literals;

// Keeps every pair of texts the clock announces.
struct ClockReadings {
    // The handler captures this, so the object must stay at its address for as long as the timer
    // can still notify.
    explicit ClockReadings(GameTimer& timer) {
        timer.OnTimerUpdated.Add([this](const std::string& day, const std::string& time) {
            days.push_back(day);
            times.push_back(time);
        });
    }
    std::vector<std::string> days;
    std::vector<std::string> times;
};

class GameTimerTest : public ::testing::Test {
protected:
    // The declaration order matters: the world creates the timer, and the readings subscribe to
    // that timer.
    testing_support::TestWorld world;
    GameTimer& timer = world.Create("Clock").AddComponent<GameTimer>();
    ClockReadings readings{timer};
};

TEST_F(GameTimerTest, FormatsDayWeekAndTwelveHourTime) {
    struct Case {
        float elapsed;
        const char* day;
        const char* time;
    };
    // Noon and midnight both read 12: 45000 s is 12.5 h and gives 12:30 PM, while 46800 s is 13 h
    // and gives 01:00 PM. Weeks count from one, so seven full days open Week2, and 604799 s is
    // still the last second of Week1's Sunday.
    const Case cases[] = {
        {0.0f, "Monday / Week1", "12:00 AM"},
        {45000.0f, "Monday / Week1", "12:30 PM"},
        {46800.0f, "Monday / Week1", "01:00 PM"},
        {8.0f * 3600 + 5 * 60, "Monday / Week1", "08:05 AM"},
        {7.0f * 86400, "Monday / Week2", "12:00 AM"},
        {9.0f * 86400 + 3600, "Wednesday / Week2", "01:00 AM"},
        {6.0f * 86400 + 23 * 3600 + 59 * 60 + 59, "Sunday / Week1", "11:59 PM"},
    };
    for (const Case& c : cases) {
        timer.elapsedTime = c.elapsed;
        timer.NotifyTimeChange();
        ASSERT_FALSE(readings.days.empty());
        EXPECT_EQ(readings.days.back(), c.day) << "t = " << c.elapsed;
        EXPECT_EQ(readings.times.back(), c.time) << "t = " << c.elapsed;
    }
}

TEST_F(GameTimerTest, CalendarDateCountsFromNewYear2024) {
    // Nine full days after 1 January is 10 January, and the remaining 3661 s are 1 h 1 min 1 s.
    timer.elapsedTime = 9.0f * 86400 + 3600 + 61;
    timer.NotifyTimeChange();
    using namespace std::chrono;
    EXPECT_EQ(timer.gameDateTime, sys_days{year{2024} / January / 10} + 1h + 1min + 1s);
}

TEST_F(GameTimerTest, StartsFromTheConfiguredDayAndHourOnItsFirstFrame) {
    timer.startDay = 3;
    timer.startHours = 14;
    // Days count from one, so day 3 has two full days behind it: 2 * 86400 + 14 * 3600 = 223200.
    EXPECT_FLOAT_EQ(timer.StartTime(), 223200.0f);
    EXPECT_FALSE(timer.isRunning);
    world.Step(2);
    EXPECT_TRUE(timer.isRunning);
    ASSERT_FALSE(readings.days.empty());
    // Looks at the first reading, not the last, so a clock that announced Monday midnight before
    // taking its start settings would fail.
    EXPECT_EQ(readings.days.front(), "Wednesday / Week1");
    EXPECT_EQ(readings.times.front(), "02:00 PM");
}

TEST_F(GameTimerTest, AtSpeedSixtyARealMinuteIsAGameHour) {
    timer.timerSpeed = 60.0f;
    // The clock has to be started before the base value is read, or the difference would include
    // the start itself.
    world.Step();
    const float before = timer.elapsedTime;
    world.StepSeconds(60.0);
    EXPECT_NEAR(timer.elapsedTime - before, 3600.0f, 0.5f);
}

TEST_F(GameTimerTest, PauseStopsTheClockAndResetNotifiesOnceWithTheStart) {
    timer.startHours = 8;
    timer.timerSpeed = 600.0f;
    world.Step(10);
    timer.PauseTimer();
    const float paused = timer.elapsedTime;
    world.Step(10);
    EXPECT_EQ(timer.elapsedTime, paused);

    timer.StartTimer();
    world.Step(10);
    EXPECT_GT(timer.elapsedTime, paused);

    // Only the growth of the list counts here, since the running clock has already announced
    // readings. The reset must add exactly one, and the frames after it none, because the clock is
    // stopped.
    const std::size_t before = readings.times.size();
    timer.ResetTimer();
    EXPECT_FALSE(timer.isRunning);
    ASSERT_EQ(readings.times.size(), before + 1);
    EXPECT_EQ(readings.times.back(), "08:00 AM");
    world.Step(10);
    EXPECT_EQ(readings.times.size(), before + 1);
}

TEST_F(GameTimerTest, SubscriptionsFromOtherThreadsAreAllKept) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 500;
    std::atomic<int> calls{0};
    std::atomic<bool> stop{false};
    // Notifies without pause while the other threads subscribe, so that adding and removing
    // overlap with handlers being called.
    std::thread raiser([&] {
        while (!stop)
            timer.NotifyTimeChange();
    });
    std::vector<std::thread> subscribers;
    for (int t = 0; t < kThreads; ++t) {
        subscribers.emplace_back([&] {
            // Each pass adds two handlers and removes one, for a net gain of one: 4 threads * 500
            // passes leave 2000.
            for (int i = 0; i < kPerThread; ++i) {
                const engine::EventToken extra = timer.OnTimerUpdated.Add([](auto&, auto&) {});
                timer.OnTimerUpdated.Add([&calls](auto&, auto&) { ++calls; });
                timer.OnTimerUpdated.Remove(extra);
            }
        });
    }
    for (std::thread& subscriber : subscribers)
        subscriber.join();
    stop = true;
    raiser.join();

    // The test's own reader plus one kept subscription per loop.
    EXPECT_EQ(timer.OnTimerUpdated.Count(), 1u + kThreads * kPerThread);
    // The raiser has already driven this up by an unpredictable amount. With all threads joined,
    // one notification from zero must reach each kept handler once.
    calls = 0;
    timer.NotifyTimeChange();
    EXPECT_EQ(calls, kThreads * kPerThread);
}

TEST(HudClockTest, ShowsTheClockTextsFromItsFirstFrame) {
    testing_support::TestWorld world;
    auto& timer = world.Create("Clock").AddComponent<GameTimer>();
    timer.startDay = 2;
    timer.startHours = 9;
    engine::Transform& root = engine::ui::CreateElement(world.scene(), "HUD");
    auto& hud = root.gameObject().AddComponent<HUD>();
    hud.timer = engine::ui::Label(root, "timer", "");
    hud.dayAndWeek = engine::ui::Label(root, "dayAndWeek", "");
    world.Step(2);
    EXPECT_EQ(hud.timer->text(), "09:00 AM");
    EXPECT_EQ(hud.dayAndWeek->text(), "Tuesday / Week1");

    // Gone with its object, it is no longer told.
    world.engine().world().DestroyImmediate(root.gameObject());
    // The HUD is the only subscriber in this test, so a count of zero means that its own handler
    // went with it.
    EXPECT_EQ(timer.OnTimerUpdated.Count(), 0u);
    world.Step();
}

TEST(TimeSetterTest, TextAndSpans) {
    struct Case {
        int hours;
        int minutes;
        bool isPM;
        const char* text;
        std::chrono::minutes span12;
        std::chrono::minutes span24;
    };
    const Case cases[] = {
        {8, 0, true, "08:00 PM", 8h, 20h},
        {7, 5, false, "07:05 AM", 7h + 5min, 7h + 5min},
        {11, 30, true, "11:30 PM", 11h + 30min, 23h + 30min},
    };
    for (const Case& c : cases) {
        TimeSetter time{.hours = c.hours, .minutes = c.minutes, .isPM = c.isPM, .period = {}};
        // The order of calls matters: timer24H() gives the 12-hour span until timeString() has
        // been called. Afterwards 08:00 PM gives 20 h instead of 8 h.
        EXPECT_EQ(time.timer24H(), time.timer12H()) << "no period yet";
        EXPECT_EQ(time.timeString(), c.text);
        EXPECT_EQ(time.timer12H(), c.span12);
        EXPECT_EQ(time.timer24H(), c.span24) << c.text;
    }
}

}  // namespace
