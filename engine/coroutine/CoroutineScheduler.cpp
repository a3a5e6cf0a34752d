/*
 * Keeps started coroutines in a list and resumes them from a frame pass or an end-of-frame pass
 * once their current wait allows it. Both passes ask IsReady and then call Advance, which runs a
 * sequence until it suspends on a wait, finishes or throws; Start calls Advance directly for the
 * first step. Stopping only sets a flag, and RemoveFinished frees the entries later, since a
 * sequence may start or stop others, or itself, while the list is being walked.
 */
#include "engine/coroutine/CoroutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/log/Logger.h"
#include "engine/time/Time.h"

namespace engine {

struct CoroutineScheduler::Routine {
    CoroutineId id = 0;
    // Used only as an identity to compare, never dereferenced.
    const Component* owner = nullptr;
    std::string name;
    // The innermost nested sequence is at the back; it is the one that waits.
    std::vector<Coroutine::Handle> stack;
    std::uint64_t waitFrame = 0;
    double waitDue = 0.0;
    bool running = false;
    bool stopped = false;

    // A stopped sequence can still have suspended frames here; they are destroyed from the
    // innermost child outwards.
    ~Routine() {
        for (auto it = stack.rbegin(); it != stack.rend(); ++it)
            it->destroy();
    }
};

CoroutineScheduler::CoroutineScheduler(const Time& time, Logger& log) : m_Time(time), m_Log(log) {}

CoroutineScheduler::~CoroutineScheduler() = default;

CoroutineId CoroutineScheduler::Start(Component& owner, Coroutine sequence, std::string name) {
    Coroutine::Handle handle = sequence.Release();
    if (!handle) return 0;
    auto routine = std::make_unique<Routine>();
    routine->id = m_NextId++;
    routine->owner = &owner;
    routine->name = std::move(name);
    routine->stack.push_back(handle);
    Routine& started = *routine;
    // In the list before its first step, so StopAll or StopNamed called from inside that step
    // finds it.
    m_Routines.push_back(std::move(routine));
    Advance(started);
    // Copied first because RemoveFinished destroys the entry if the sequence has already ended.
    const CoroutineId id = started.id;
    if (m_PassDepth == 0) RemoveFinished();
    return id;
}

void CoroutineScheduler::Advance(Routine& routine) {
    routine.running = true;
    while (!routine.stack.empty() && !routine.stopped) {
        Coroutine::Handle top = routine.stack.back();
        top.resume();
        // Tested before done(), because a coroutine that ended by throwing also counts as done,
        // and its parent would then carry on as if the child had succeeded.
        if (top.promise().exception) {
            try {
                std::rethrow_exception(top.promise().exception);
            } catch (const std::exception& error) {
                m_Log.Error("Timed sequence '" + routine.name + "' stopped by an exception: " + error.what());
            } catch (...) {
                m_Log.Error("Timed sequence '" + routine.name + "' stopped by an unknown exception");
            }
            routine.stopped = true;
            break;
        }
        if (top.done()) {
            top.destroy();
            routine.stack.pop_back();
            continue;  // the waiting parent goes on at once
        }
        if (auto* nested = std::get_if<wait::Nested>(&top.promise().wait)) {
            routine.stack.push_back(Coroutine::Handle::from_address(nested->sequence.address()));
            top.promise().wait = wait::NextFrame{};
            continue;
        }
        routine.waitFrame = m_Time.frameCount();
        if (const auto* seconds = std::get_if<wait::Seconds>(&top.promise().wait)) {
            // The due time is fixed once: 2 seconds begun at 5.0 give 7.0, and the first frame
            // pass at or past that resumes the sequence.
            routine.waitDue = (seconds->realtime ? m_Time.unscaledTime() : m_Time.time()) + seconds->duration;
        }
        break;
    }
    routine.running = false;
    if (routine.stack.empty()) routine.stopped = true;
}

bool CoroutineScheduler::IsReady(const Routine& routine, bool endOfFramePass) const {
    const auto& waitFor = routine.stack.back().promise().wait;
    if (std::holds_alternative<wait::EndOfFrame>(waitFor)) return endOfFramePass;
    // A wait begun in frame 10 can end in frame 11 at the earliest, even for zero seconds;
    // end-of-frame waits returned above and may end in frame 10 itself.
    if (endOfFramePass || m_Time.frameCount() <= routine.waitFrame) return false;
    if (const auto* seconds = std::get_if<wait::Seconds>(&waitFor)) {
        return (seconds->realtime ? m_Time.unscaledTime() : m_Time.time()) >= routine.waitDue;
    }
    if (const auto* until = std::get_if<wait::Until>(&waitFor)) return until->ready();
    return true;
}

void CoroutineScheduler::ResumePass(bool endOfFramePass) {
    ++m_PassDepth;
    // Sequences started during the pass already ran to their first wait; they are not resumed again now.
    const std::size_t count = m_Routines.size();
    // By index, since a sequence may call Start and reallocate the vector; the Routine itself
    // stays put behind its unique_ptr.
    for (std::size_t i = 0; i < count; ++i) {
        Routine& routine = *m_Routines[i];
        if (routine.stopped || routine.stack.empty()) continue;
        if (IsReady(routine, endOfFramePass)) Advance(routine);
    }
    --m_PassDepth;
    if (m_PassDepth == 0) RemoveFinished();
}

void CoroutineScheduler::ResumeFramePass() {
    ResumePass(false);
}

void CoroutineScheduler::ResumeEndOfFramePass() {
    ResumePass(true);
}

void CoroutineScheduler::RemoveFinished() {
    std::erase_if(m_Routines, [](const std::unique_ptr<Routine>& routine) {
        // A running sequence may have stopped itself, and destroying its frame while it executes
        // would be undefined behaviour.
        return routine->stopped && !routine->running;
    });
}

// A sequence stopped from inside itself runs on to its next suspension; Advance then leaves its
// loop without resuming a parent or child.
void CoroutineScheduler::Stop(CoroutineId id) {
    for (auto& routine : m_Routines) {
        if (routine->id == id) routine->stopped = true;
    }
    if (m_PassDepth == 0) RemoveFinished();
}

void CoroutineScheduler::StopNamed(const Component& owner, std::string_view name) {
    for (auto& routine : m_Routines) {
        if (routine->owner == &owner && routine->name == name) routine->stopped = true;
    }
    if (m_PassDepth == 0) RemoveFinished();
}

void CoroutineScheduler::StopAll(const Component& owner) {
    for (auto& routine : m_Routines) {
        if (routine->owner == &owner) routine->stopped = true;
    }
    if (m_PassDepth == 0) RemoveFinished();
}

bool CoroutineScheduler::IsRunning(CoroutineId id) const {
    // Waiting sequences count as running; stopped ones don't, even while their entry is still in
    // the list.
    return std::any_of(m_Routines.begin(), m_Routines.end(),
                       [id](const auto& routine) { return routine->id == id && !routine->stopped; });
}

bool CoroutineScheduler::IsRunningNamed(const Component& owner, std::string_view name) const {
    return std::any_of(m_Routines.begin(), m_Routines.end(), [&](const auto& routine) {
        return routine->owner == &owner && routine->name == name && !routine->stopped;
    });
}

std::size_t CoroutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(m_Routines.begin(), m_Routines.end(),
                                                  [](const auto& routine) { return !routine->stopped; }));
}

}  // namespace engine
