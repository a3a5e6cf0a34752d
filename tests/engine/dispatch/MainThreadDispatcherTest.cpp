/*
 * Exercises a queue that collects actions and runs them on whichever thread calls Drain, with the
 * current time passed in. Most tests enqueue actions that append a name to one shared list, drain
 * at times they pick themselves, and compare the list with the expected order, so no real clock is
 * involved. The fixture's logger feeds both the dispatcher and a log capture, which lets the
 * failure tests tell an error sent to the callback from one sent to the log. The last test drains
 * while worker threads are still enqueueing.
 */
#include "engine/dispatch/MainThreadDispatcher.h"

#include <atomic>
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/Logger.h"
#include "tests/support/LogCapture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class MainThreadDispatcherTest : public ::testing::Test {
protected:
    // The action captures this and appends without a lock, so it must run while the fixture is
    // alive and on the test's own thread.
    std::function<void()> Record(std::string name) {
        return [this, name = std::move(name)] { ran.push_back(name); };
    }

    // Declared first because the capture and the dispatcher are both constructed from it; members
    // are destroyed in reverse order, so it also outlives them.
    engine::Logger logger;
    testing_support::LogCapture logCapture{logger};
    engine::MainThreadDispatcher dispatcher{logger};
    std::vector<std::string> ran;
};

TEST_F(MainThreadDispatcherTest, UndelayedActionsRunInTheNextDrainInEnqueueOrder) {
    dispatcher.Enqueue(Record("a"));
    dispatcher.Enqueue(Record("b"));
    EXPECT_EQ(dispatcher.PendingCount(), 2u);
    EXPECT_THAT(ran, IsEmpty());

    dispatcher.Drain(10.0);

    EXPECT_THAT(ran, ElementsAre("a", "b"));
    EXPECT_EQ(dispatcher.PendingCount(), 0u);
}

// One row of the delay table: the action must not have run after the drains before index
// runsInDrain, and must have run exactly once after that drain and the later ones.
struct DelayCase {
    double delay;
    std::vector<double> drainTimes;
    int runsInDrain;  // index into drainTimes
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DelayCase.
void PrintTo(const DelayCase& delayCase, std::ostream* out) {
    *out << "delay " << delayCase.delay;
}

class MainThreadDispatcherDelayTest : public MainThreadDispatcherTest,
                                      public ::testing::WithParamInterface<DelayCase> {};

TEST_P(MainThreadDispatcherDelayTest, DelayCountsFromTheFirstDrainThatSeesTheAction) {
    const DelayCase& delayCase = GetParam();
    dispatcher.Enqueue(Record("delayed"), delayCase.delay);

    for (std::size_t i = 0; i < delayCase.drainTimes.size(); ++i) {
        dispatcher.Drain(delayCase.drainTimes[i]);
        // With drain times 100, 100.5, 100.999, 101, 101.5 and runsInDrain 3, the list must be
        // empty for i = 0 to 2 and hold one entry for i = 3 and 4. The last drain thus also shows
        // that the action does not run twice.
        const bool shouldHaveRun = static_cast<int>(i) >= delayCase.runsInDrain;
        EXPECT_EQ(ran.size(), shouldHaveRun ? 1u : 0u) << "after the drain at " << delayCase.drainTimes[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Delays, MainThreadDispatcherDelayTest,
                         ::testing::Values(DelayCase{0.0, {100.0}, 0},
                                           // The clock starts at the first drain (100), not at zero.
                                           DelayCase{1.0, {100.0, 100.5, 100.999, 101.0, 101.5}, 3},
                                           DelayCase{1.0, {100.0, 250.0}, 1},
                                           DelayCase{0.25, {0.0, 0.1, 0.3}, 2},
                                           // Bad delays count as none.
                                           DelayCase{-5.0, {3.0}, 0}, DelayCase{std::nan(""), {3.0}, 0}));

TEST_F(MainThreadDispatcherTest, DueActionsRunInEnqueueOrderWhateverTheirDelay) {
    dispatcher.Enqueue(Record("slow"), 1.0);
    dispatcher.Enqueue(Record("now"));
    dispatcher.Enqueue(Record("soon"), 0.5);

    // This drain starts the clock of both delayed actions, making "slow" due at 1.0 and "soon" at
    // 0.5. The drain at 1.0 finds both due and runs "slow" first, since it was enqueued first.
    dispatcher.Drain(0.0);
    EXPECT_THAT(ran, ElementsAre("now"));
    EXPECT_EQ(dispatcher.PendingCount(), 2u);

    dispatcher.Drain(1.0);
    EXPECT_THAT(ran, ElementsAre("now", "slow", "soon"));
}

TEST_F(MainThreadDispatcherTest, ActionEnqueuedWhileDrainingRunsInTheNextDrain) {
    dispatcher.Enqueue([this] {
        ran.push_back("first");
        dispatcher.Enqueue(Record("follow-up"));
    });
    dispatcher.Enqueue(Record("second"));

    dispatcher.Drain(0.0);
    EXPECT_THAT(ran, ElementsAre("first", "second"));
    EXPECT_EQ(dispatcher.PendingCount(), 1u);

    // The time is the same as before, so what the follow-up waited for was a new drain and not a
    // later time.
    dispatcher.Drain(0.0);
    EXPECT_THAT(ran, ElementsAre("first", "second", "follow-up"));
}

TEST_F(MainThreadDispatcherTest, ThrowingActionIsReportedAndTheOthersStillRun) {
    std::vector<std::string> errors;
    dispatcher.SetErrorCallback([&](std::string_view message) { errors.emplace_back(message); });
    dispatcher.Enqueue(Record("before"));
    dispatcher.Enqueue([] { throw std::runtime_error("crate texture missing"); });
    // An int has no what() to report, so the test checks only part of the message made up for it.
    dispatcher.Enqueue([] { throw 7; });
    dispatcher.Enqueue(Record("after"));

    dispatcher.Drain(0.0);

    EXPECT_THAT(ran, ElementsAre("before", "after"));
    EXPECT_THAT(errors, ElementsAre("crate texture missing", ::testing::HasSubstr("not a std::exception")));
    EXPECT_FALSE(logCapture.Contains("crate texture missing"));
}

TEST_F(MainThreadDispatcherTest, WithoutACallbackFailuresGoToTheLog) {
    dispatcher.Enqueue([] { throw std::runtime_error("crate texture missing"); });

    dispatcher.Drain(0.0);

    ASSERT_EQ(logCapture.Lines().size(), 1u);
    EXPECT_EQ(logCapture.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_TRUE(logCapture.Contains("crate texture missing"));
}

TEST_F(MainThreadDispatcherTest, ActionsFromManyThreadsRunOnceEachInPerThreadOrder) {
    constexpr int kThreads = 4;
    constexpr int kActionsPerThread = 5000;
    // Written only by actions, which all run on this thread.
    std::vector<std::vector<int>> seenByThread(kThreads);
    // A worker raises this only after its last Enqueue, which the drain loop below relies on.
    std::atomic<int> finishedWorkers{0};

    std::vector<std::thread> workers;
    for (int thread = 0; thread < kThreads; ++thread) {
        workers.emplace_back([&, thread] {
            for (int i = 0; i < kActionsPerThread; ++i) {
                // thread and i are copied because the action may run after the loop has moved on.
                // The reference to seenByThread holds because the queue is emptied before the
                // function returns.
                dispatcher.Enqueue([&seenByThread, thread, i] {
                    seenByThread[static_cast<std::size_t>(thread)].push_back(i);
                });
            }
            finishedWorkers.fetch_add(1);
        });
    }
    // Drain while the workers are still enqueueing, as the main loop would.
    double now = 0.0;
    // The worker count must be read before the pending count. Once it reads 4, nothing more can be
    // added, so an empty queue then means that every action has run. The other way round, a worker
    // could enqueue between the two reads and its action would be left behind.
    while (finishedWorkers.load() < kThreads || dispatcher.PendingCount() > 0) {
        dispatcher.Drain(now);
        now += 1.0 / 60.0;
    }
    for (std::thread& worker : workers)
        worker.join();

    std::vector<int> expected(kActionsPerThread);
    for (int i = 0; i < kActionsPerThread; ++i)
        expected[static_cast<std::size_t>(i)] = i;
    // Comparing with 0 to 4999 catches lost, doubled and reordered actions of one thread; the
    // order between threads is left open.
    for (const std::vector<int>& seen : seenByThread)
        EXPECT_EQ(seen, expected);
}

}  // namespace
