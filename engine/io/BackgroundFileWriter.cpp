/*
 * Hands appends from callers to one worker thread through a bounded queue. A single condition
 * variable serves callers waiting for room, Flush and the worker, so changes wake all of them and
 * each checks its own condition again.
 */
#include "engine/io/BackgroundFileWriter.h"

#include <algorithm>

#include "engine/io/AppendToFile.h"

namespace engine {

// A capacity of zero would make every Append wait forever, so it is raised to one.
BackgroundFileWriter::BackgroundFileWriter(std::size_t capacity)
    : m_Capacity(std::max<std::size_t>(capacity, 1)), m_Thread([this] { Run(); }) {}

BackgroundFileWriter::~BackgroundFileWriter() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    m_Changed.notify_all();
    m_Thread.join();
}

void BackgroundFileWriter::Append(std::filesystem::path file, std::string text, Written written) {
    std::unique_lock lock(m_Mutex);
    m_Changed.wait(lock, [this] { return m_Queue.size() < m_Capacity; });
    m_Queue.push_back(Job{std::move(file), std::move(text), std::move(written)});
    ++m_Appended;
    lock.unlock();
    m_Changed.notify_all();
}

void BackgroundFileWriter::Flush() {
    std::unique_lock lock(m_Mutex);
    // One worker finishes jobs in queue order, so reaching this count means all earlier jobs are
    // done; later appends do not prolong the wait.
    const std::uint64_t target = m_Appended;
    m_Changed.wait(lock, [this, target] { return m_Done >= target; });
}

void BackgroundFileWriter::Run() {
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Changed.wait(lock, [this] { return m_Stopping || !m_Queue.empty(); });
        if (m_Queue.empty()) return;  // stopping with nothing left to write
        Job job = std::move(m_Queue.front());
        m_Queue.pop_front();
        lock.unlock();
        m_Changed.notify_all();  // room for a waiting caller
        const bool written = AppendToFile(job.file, job.text);
        if (job.written) job.written(written);
        lock.lock();
        // Counted after the callback, so Flush waits for callbacks too and must not be called from
        // one.
        ++m_Done;
        m_Changed.notify_all();
    }
}

}  // namespace engine
