#pragma once

#include <chrono>
#include <functional>

namespace engine {

// Holds the run loop to the application's target frame rate: at the end of each frame it sleeps until the
// frame's time is up, and tells how long the frame really lasted (what Engine::Frame is given next). A frame
// that ran late starts the next one at once; one that ran more than a whole frame late does not make the
// following frames hurry to catch up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    struct TimeSource {
        std::function<Clock::time_point()> now;
        std::function<void(Clock::time_point)> sleepUntil;
    };

    FramePacer();
    explicit FramePacer(TimeSource time);

    // A target of 0 or less runs as fast as it can (or as vsync lets it). Returns the seconds since the
    // previous call (since construction for the first).
    double EndFrame(int targetFrameRate);

private:
    TimeSource m_Time;
    Clock::time_point m_FrameStart;
};

}  // namespace engine
