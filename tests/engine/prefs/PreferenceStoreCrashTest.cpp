#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Sqlite.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDirectory.h"

namespace {

using engine::PreferenceStore;

// What the writing child tells the parent: it is starting to write a frame, or the frame is committed.
struct Report {
    char kind;
    std::int32_t frame;
};
constexpr char kWritesBegin = 'W';
constexpr char kCommitted = 'C';

std::string FrameKey(int round, int frame, const char* kind) {
    char key[64];
    std::snprintf(key, sizeof key, "round%02d.frame%06d.%s", round, frame, kind);
    return key;
}
std::string LatestFrameKey(int round) {
    return "round" + std::to_string(round) + ".latest";
}
int IntFor(int round, int frame) {
    return round * 1'000'000 + frame;
}
float FloatFor(int round, int frame) {
    return static_cast<float>(frame) / 7.0f + static_cast<float>(round);
}
// Long enough that frames spread over many pages and the log checkpoints now and then.
std::string StringFor(int round, int frame) {
    return "round " + std::to_string(round) + " frame " + std::to_string(frame) + std::string(300, '.');
}

void Send(int pipe, char kind, int frame) {
    const Report report{kind, frame};
    if (write(pipe, &report, sizeof report) != sizeof report) _exit(3);
}

// Writes frame after frame until killed, pausing between writes so a kill can land in the middle of a frame.
[[noreturn]] void WriteFramesForever(const std::filesystem::path& file, int round, int pipe) {
    try {
        engine::Logger log;
        PreferenceStore store(file, log);
        for (int frame = 0;; ++frame) {
            Send(pipe, kWritesBegin, frame);
            store.SetInt(FrameKey(round, frame, "int"), IntFor(round, frame));
            std::this_thread::sleep_for(std::chrono::microseconds(20));
            store.SetFloat(FrameKey(round, frame, "float"), FloatFor(round, frame));
            std::this_thread::sleep_for(std::chrono::microseconds(20));
            store.SetString(FrameKey(round, frame, "string"), StringFor(round, frame));
            store.SetInt(LatestFrameKey(round), frame);
            store.Commit();
            Send(pipe, kCommitted, frame);
        }
    } catch (...) {
        _exit(2);
    }
}

enum class KillMoment { AfterWritesBegin, AfterCommit };
struct KillPlan {
    int frame;  // the frame whose report triggers the kill
    KillMoment moment;
    int delayMicroseconds;
};

// Rounds write to the same file one after another, so later rounds also open a file left by a killed process.
// The delays sweep across a frame's length, so kills land before, between and inside the writes and the
// commit.
std::vector<KillPlan> KillPlans() {
    std::vector<KillPlan> plans = {{0, KillMoment::AfterWritesBegin, 0}, {0, KillMoment::AfterCommit, 0}};
    for (int step = 0; step < 24; ++step) {
        const KillMoment moment = step % 2 == 0 ? KillMoment::AfterWritesBegin : KillMoment::AfterCommit;
        plans.push_back({3 + step * 7 % 40, moment, step * 10});
    }
    plans.push_back({700, KillMoment::AfterCommit, 25});  // long enough for the log to be checkpointed
    return plans;
}

bool ReadReport(int pipe, Report& report) {
    pollfd waiting{pipe, POLLIN, 0};
    if (poll(&waiting, 1, 10'000) <= 0) return false;
    auto* bytes = reinterpret_cast<char*>(&report);
    std::size_t got = 0;
    while (got < sizeof report) {
        const ssize_t count = read(pipe, bytes + got, sizeof report - got);
        if (count <= 0) return false;
        got += static_cast<std::size_t>(count);
    }
    return true;
}

// Runs one child to its kill and returns the last frame it reported committed (-1 for none).
int RunAndKill(const std::filesystem::path& file, int round, const KillPlan& plan) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        WriteFramesForever(file, round, fds[1]);
    }
    close(fds[1]);
    const char trigger = plan.moment == KillMoment::AfterWritesBegin ? kWritesBegin : kCommitted;
    int lastCommitted = -1;
    Report report{};
    while (ReadReport(fds[0], report)) {
        if (report.kind == kCommitted) lastCommitted = report.frame;
        if (report.kind == trigger && report.frame == plan.frame) break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(plan.delayMicroseconds));
    kill(child, SIGKILL);
    // Reports written before the kill are still in the pipe and count as well.
    while (ReadReport(fds[0], report)) {
        if (report.kind == kCommitted) lastCommitted = report.frame;
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child ended by itself, status " << status;
    EXPECT_GE(lastCommitted, plan.moment == KillMoment::AfterCommit ? plan.frame : plan.frame - 1);
    return lastCommitted;
}

bool FrameIsStored(const PreferenceStore& store, int round, int frame) {
    return store.HasKey(FrameKey(round, frame, "int"));
}

// Every reported frame is complete; one more frame may have been committed just before the kill, and then
// it is complete too; nothing later and no stray key is there.
void ExpectFramesOfRound(const PreferenceStore& store, int round, int lastReported, std::size_t& keyCount) {
    SCOPED_TRACE("round " + std::to_string(round));
    const int lastStored = FrameIsStored(store, round, lastReported + 1) ? lastReported + 1 : lastReported;
    for (int frame = 0; frame <= lastStored; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        ASSERT_EQ(store.GetInt(FrameKey(round, frame, "int")), IntFor(round, frame));
        ASSERT_EQ(store.GetFloat(FrameKey(round, frame, "float")), FloatFor(round, frame));
        ASSERT_EQ(store.GetString(FrameKey(round, frame, "string")), StringFor(round, frame));
    }
    for (const char* kind : {"int", "float", "string"})
        EXPECT_FALSE(store.HasKey(FrameKey(round, lastStored + 1, kind)));
    if (lastStored >= 0) {
        EXPECT_EQ(store.GetInt(LatestFrameKey(round), -1), lastStored);
        keyCount += 3 * static_cast<std::size_t>(lastStored + 1) + 1;
    }
}

TEST(PreferenceStoreCrashTest, KilledWriterLeavesAnIntactFileWithEveryCommittedFrame) {
    testing_support::TempDirectory folder;
    const std::filesystem::path file = folder.path() / "prefs.db";
    const std::vector<KillPlan> plans = KillPlans();
    std::vector<int> lastReported;
    for (int round = 0; round < static_cast<int>(plans.size()); ++round) {
        SCOPED_TRACE("killed in round " + std::to_string(round));
        lastReported.push_back(RunAndKill(file, round, plans[round]));

        EXPECT_EQ(engine::SqliteConnection::Open(file).QueryText("PRAGMA integrity_check"), "ok");
        engine::Logger log;
        testing_support::LogCapture capture(log);
        const PreferenceStore store(file, log);
        EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front().text;
        std::size_t keyCount = 0;
        for (int earlier = 0; earlier <= round; ++earlier) {
            ExpectFramesOfRound(store, earlier, lastReported[earlier], keyCount);
        }
        ASSERT_EQ(store.Entries().size(), keyCount);
    }
}

}  // namespace
