#include "engine/window/FramePacer.h"

#include <thread>

namespace engine {

FramePacer::FramePacer()
    : FramePacer(TimeSource{[] { return Clock::now(); },
                            [](Clock::time_point until) { std::this_thread::sleep_until(until); }}) {}

FramePacer::FramePacer(TimeSource time) : m_Time(std::move(time)), m_FrameStart(m_Time.now()) {}

double FramePacer::EndFrame(int targetFrameRate) {
    const Clock::time_point now = m_Time.now();
    Clock::time_point next = now;
    if (targetFrameRate > 0) {
        const auto interval =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate));
        const Clock::time_point due = m_FrameStart + interval;
        if (now < due) {
            m_Time.sleepUntil(due);
            // Sleeping overshoots a little; the next frame is due a whole interval after this one was.
            next = due;
        } else if (now - due < interval) {
            next = due;  // a little late: keep the cadence
        }
    }
    const double seconds = std::chrono::duration<double>(next - m_FrameStart).count();
    m_FrameStart = next;
    return seconds;
}

}  // namespace engine
