/*
 * Checks that text appended from several threads reaches disk complete and in each thread's own
 * order, and that failed appends are reported. Both tests write inside a temporary folder and call
 * ReadLines only after the writer has been destroyed or flushed, because before that lines may
 * still be queued.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/BackgroundFileWriter.h"
#include "tests/support/TempDirectory.h"

namespace {

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(BackgroundFileWriterTest, WritersOutrunningASmallQueueLoseNothingAndKeepTheirOrder) {
    testing_support::TempDirectory folder;
    // No folder below the temporary one is created here, so the first append must make the parents
    // itself.
    const std::filesystem::path file = folder.path() / "made" / "on" / "demand.txt";
    constexpr int kThreads = 4;
    constexpr int kLinesEach = 200;
    {
        // The inner scope destroys the writer before the file is read. Four threads push 800 lines
        // against a limit of 3.
        engine::BackgroundFileWriter writer(3);
        std::vector<std::thread> threads;
        for (int thread = 0; thread < kThreads; ++thread) {
            // The thread number is captured by value because the loop changes it while earlier
            // threads are still running.
            threads.emplace_back([&writer, &file, thread] {
                for (int line = 0; line < kLinesEach; ++line)
                    writer.Append(file, std::to_string(thread) + " " + std::to_string(line) + "\n");
            });
        }
        for (std::thread& thread : threads)
            thread.join();
    }  // the writer's end writes what is still queued

    const std::vector<std::string> lines = ReadLines(file);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kLinesEach));
    // Lines of different threads may interleave freely, so each thread has its own expected
    // number, counting up from 0.
    std::vector<int> next(kThreads, 0);
    for (const std::string& line : lines) {
        const int thread = std::stoi(line.substr(0, line.find(' ')));
        const int number = std::stoi(line.substr(line.find(' ') + 1));
        EXPECT_EQ(number, next[static_cast<std::size_t>(thread)]++) << "thread " << thread;
    }
}

TEST(BackgroundFileWriterTest, FlushReturnsWithTheLinesOnDiskAndFailuresAreReported) {
    testing_support::TempDirectory folder;
    engine::BackgroundFileWriter writer;
    std::atomic<int> written{0};
    std::atomic<int> failed{0};
    // The counters are atomic because this callback may run on another thread. They are read
    // straight after Flush, which must therefore have finished the callbacks too.
    auto count = [&](bool ok) { ++(ok ? written : failed); };
    writer.Append(folder.path() / "a.txt", "one\n", count);
    writer.Append(folder.path() / "a.txt", "two\n", count);
    // A folder where the file should be cannot be appended to.
    std::filesystem::create_directories(folder.path() / "taken");
    writer.Append(folder.path() / "taken", "lost\n", count);
    writer.Flush();

    EXPECT_EQ(ReadLines(folder.path() / "a.txt"), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(written.load(), 2);
    EXPECT_EQ(failed.load(), 1);
}

}  // namespace
