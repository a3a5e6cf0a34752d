#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/coroutine/Coroutine.h"

namespace engine {

class Component;
class Logger;
class Time;

using CoroutineId = std::uint64_t;

// Runs the timed sequences of every component. A sequence runs at once up to its first wait when started, and
// is resumed by the frame's sequence pass (or the end-of-frame pass) once its wait is over.
class CoroutineScheduler {
public:
    CoroutineScheduler(const Time& time, Logger& log);
    ~CoroutineScheduler();
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

    CoroutineId Start(Component& owner, Coroutine sequence, std::string name);
    void Stop(CoroutineId id);
    void StopNamed(const Component& owner, std::string_view name);
    void StopAll(const Component& owner);
    bool IsRunning(CoroutineId id) const;
    bool IsRunningNamed(const Component& owner, std::string_view name) const;
    std::size_t RunningCount() const;

    void ResumeFramePass();
    void ResumeEndOfFramePass();

private:
    struct Routine;

    void Advance(Routine& routine);
    bool IsReady(const Routine& routine, bool endOfFramePass) const;
    void ResumePass(bool endOfFramePass);
    void RemoveFinished();

    const Time& m_Time;
    Logger& m_Log;
    std::vector<std::unique_ptr<Routine>> m_Routines;
    CoroutineId m_NextId = 1;
    int m_PassDepth = 0;
};

}  // namespace engine
