#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

// Appends text to files on one worker thread, so that no frame waits for a disk. Appends land in the order
// they were made, and the folders a file needs are made first. The queue is bounded: a caller that outruns
// the disk waits for room instead of losing what it wrote. Safe to use from any thread.
class BackgroundFileWriter {
public:
    // Told on the writer thread whether the text reached its file.
    using Written = std::function<void(bool written)>;

    explicit BackgroundFileWriter(std::size_t capacity = 1024);
    // Writes everything still queued, then stops the thread.
    ~BackgroundFileWriter();
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    void Append(std::filesystem::path file, std::string text, Written written = {});
    // Returns once everything appended before the call is written (or has failed to be).
    void Flush();

private:
    struct Job {
        std::filesystem::path file;
        std::string text;
        Written written;
    };

    void Run();

    const std::size_t m_Capacity;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::deque<Job> m_Queue;
    std::uint64_t m_Appended = 0;  // jobs ever queued
    std::uint64_t m_Done = 0;      // jobs ever finished
    bool m_Stopping = false;
    std::thread m_Thread;  // last, so that it starts once the rest is in place
};

}  // namespace engine
