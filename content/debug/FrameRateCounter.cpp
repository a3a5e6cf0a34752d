/*
 * Counts frames and unscaled time, and rewrites the label once per window.
 */
#include "content/debug/FrameRateCounter.h"

#include <cmath>
#include <string>

#include "engine/loop/Engine.h"

namespace content {

namespace {
constexpr double kWindowSeconds = 0.5;
}

void FrameRateCounter::Update() {
    m_Elapsed += engine::Engine::Get().time().unscaledDeltaTime();
    ++m_Frames;
    if (m_Elapsed < kWindowSeconds) return;
    // Divides by the time really elapsed, which may overshoot the window: 31 frames in 0.52 s give
    // 59.6, shown as 60.
    if (Label) Label->SetText(std::to_string(static_cast<int>(std::lround(m_Frames / m_Elapsed))) + " FPS");
    m_Elapsed = 0.0;
    m_Frames = 0;
}

}  // namespace content
