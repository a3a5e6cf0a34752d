#pragma once

#include <cstdint>

namespace engine {

// The engine's clocks (property-style names, as game code reads them: `time()`, `deltaTime()` ...). Scaled
// time follows the time scale; unscaled time follows the frames' real durations (or the fixed simulated step
// when headless); fixed time advances in fixed steps.
class Time {
public:
    static constexpr double kDefaultFixedDeltaTime = 0.02;
    // A frame longer than this (a stall, a debugger break) advances scaled game time by this much only.
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

    double time() const { return m_Now; }
    double unscaledTime() const { return m_UnscaledNow; }
    double fixedTime() const { return m_FixedNow; }
    // Inside a fixed step the delta is the fixed step, as a fixed update expects.
    double deltaTime() const { return m_InFixedStep ? m_FixedDeltaTime : m_DeltaTime; }
    double unscaledDeltaTime() const { return m_UnscaledDeltaTime; }
    double fixedDeltaTime() const { return m_FixedDeltaTime; }
    double timeScale() const { return m_TimeScale; }
    std::uint64_t frameCount() const { return m_FrameCount; }
    bool inFixedTimeStep() const { return m_InFixedStep; }

    void SetTimeScale(double scale);
    void SetFixedDeltaTime(double step);

    // Called by the frame loop.
    void BeginFrame(double unscaledDeltaSeconds);
    void BeginFixedStep();
    void EndFixedStep();

private:
    double m_Now = 0.0;
    double m_UnscaledNow = 0.0;
    double m_FixedNow = 0.0;
    double m_DeltaTime = 0.0;
    double m_UnscaledDeltaTime = 0.0;
    double m_FixedDeltaTime = kDefaultFixedDeltaTime;
    double m_TimeScale = 1.0;
    std::uint64_t m_FrameCount = 0;
    bool m_InFixedStep = false;
};

}  // namespace engine
