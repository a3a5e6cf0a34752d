/*
 * Advances the scaled, unscaled and fixed clocks; BeginFrame moves the first two, BeginFixedStep
 * the third.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

void Time::SetTimeScale(double scale) {
    m_TimeScale = std::max(0.0, scale);
}

void Time::SetFixedDeltaTime(double step) {
    if (step > 0.0) m_FixedDeltaTime = step;
}

void Time::BeginFrame(double unscaledDeltaSeconds) {
    const double unscaled = std::max(0.0, unscaledDeltaSeconds);
    ++m_FrameCount;
    m_UnscaledDeltaTime = unscaled;
    m_UnscaledNow += unscaled;
    // The cap comes before the scale: a 0.5 s frame at scale 2 advances by 1/3 * 2, about 0.667 s.
    m_DeltaTime = std::min(unscaled, kMaximumDeltaTime) * m_TimeScale;
    m_Now += m_DeltaTime;
}

void Time::BeginFixedStep() {
    m_InFixedStep = true;
    m_FixedNow += m_FixedDeltaTime;
}

void Time::EndFixedStep() {
    m_InFixedStep = false;
}

}  // namespace engine
