/*
 * Runs AutoplayBot on small scripted steps and reads back what it reports. The bot is driven by
 * the engine's frames, so a test builds it and then just steps the world. A step that is done
 * leaves a line in out, and the run closes with one line of JSON, which the tests parse. Steps
 * share the summary through their BotContext, and the exit code tells a won run (0) from a failed
 * or aborted one (3).
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/autoplay/AutoplayBot.h"
#include "app/autoplay/BotContext.h"
#include "tests/support/TestWorld.h"

namespace {

using app::autoplay::AutoplayBot;
using app::autoplay::AutoplayStep;
using app::autoplay::AutoplaySummary;
using app::autoplay::BotContext;
using app::autoplay::StepOutcome;

// A step that runs its function each frame; it may hold a key to show that the bot lets go at the end.
class ScriptedStep : public AutoplayStep {
public:
    ScriptedStep(std::string name, double limit, std::function<StepOutcome(BotContext&)> update)
        : m_Name(std::move(name)), m_Limit(limit), m_Update(std::move(update)) {}

    std::string_view name() const override { return m_Name; }
    double timeLimit() const override { return m_Limit; }
    StepOutcome Update(BotContext& context) override { return m_Update(context); }
    // The bot puts this text into the summary's reason when the step runs out of time.
    std::string WaitingFor() const override { return "the sky to fall"; }

private:
    std::string m_Name;
    double m_Limit;
    std::function<StepOutcome(BotContext&)> m_Update;
};

class AutoplayBotTest : public ::testing::Test {
protected:
    // Splits everything written so far; once a bot has finished, the last element is its JSON
    // summary.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // Steps the world until the bot is done, at most `seconds`.
    void RunUntilDone(AutoplayBot& bot, double seconds) {
        // Counting game time here makes a bot that never finishes fail the caller's check on
        // finished() and not hang the test.
        for (double t = 0.0; t < seconds && !bot.finished(); t += world.FrameSeconds())
            world.Step();
    }

    testing_support::TestWorld world;
    std::ostringstream out;
};

TEST_F(AutoplayBotTest, StepsRunInOrderAndTheSummaryIsTheLastLine) {
    // Declared before the bot, since the steps it owns hold references to this list and must not
    // outlive it.
    std::vector<std::string> order;
    std::vector<std::unique_ptr<AutoplayStep>> steps;
    steps.push_back(std::make_unique<ScriptedStep>("first", 5.0, [&](BotContext& context) {
        order.push_back("first");
        context.summary().auction = "Test Lockers";
        // The step keeps running until the game clock reaches one second, well inside its own
        // limit of 5.
        return context.now() >= 1.0 ? StepOutcome::Done("one second passed") : StepOutcome::Running();
    }));
    steps.push_back(std::make_unique<ScriptedStep>("second", 5.0, [&](BotContext& context) {
        order.push_back("second");
        context.summary().result = AutoplaySummary::Result::Won;
        context.summary().fee = 35;
        return StepOutcome::Done("won");
    }));
    AutoplayBot bot(world.engine(), out, std::move(steps));
    RunUntilDone(bot, 10.0);
    ASSERT_TRUE(bot.finished());
    EXPECT_EQ(bot.exitCode(), 0);
    EXPECT_EQ(order.back(), "second");
    // The first step adds its name on every frame it runs, so its count depends on the frame
    // length; the second is done in its first update and must appear exactly once.
    EXPECT_EQ(std::count(order.begin(), order.end(), "second"), 1);
    const std::vector<std::string> lines = Lines();
    // One line for each of the two steps, then the summary.
    ASSERT_EQ(lines.size(), 3u) << out.str();
    EXPECT_NE(lines[0].find("first: one second passed"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("1.0"), std::string::npos) << "stamped with the game time: " << lines[0];
    EXPECT_NE(lines[1].find("second: won"), std::string::npos) << lines[1];
    const nlohmann::json summary = nlohmann::json::parse(lines[2]);
    EXPECT_EQ(summary.at("result"), "won");
    // The auction was set by the first step and the result and fee by the second, so finding them
    // together shows that one summary is passed along the run.
    EXPECT_EQ(summary.at("auction"), "Test Lockers");
    EXPECT_EQ(summary.at("fee"), 35);
    EXPECT_FALSE(summary.contains("reason"));
}

TEST_F(AutoplayBotTest, AStuckStepFailsAfterItsLimitNamingWhatItWaitedForAndLetsGo) {
    std::vector<std::unique_ptr<AutoplayStep>> steps;
    steps.push_back(std::make_unique<ScriptedStep>("wait forever", 2.0, [](BotContext& context) {
        // The key is held anew on every update, so it is still down when the time limit cuts the
        // step off.
        context.input().HoldKeys({engine::Key::W});
        return StepOutcome::Running();
    }));
    AutoplayBot bot(world.engine(), out, std::move(steps));
    RunUntilDone(bot, 10.0);
    ASSERT_TRUE(bot.finished());
    EXPECT_EQ(bot.exitCode(), 3);
    EXPECT_GE(world.engine().time().time(), 2.0);
    // Ending before 2.5 shows that the step's limit of 2 seconds stopped the run, and not the 10
    // seconds allowed to RunUntilDone.
    EXPECT_LT(world.engine().time().time(), 2.5);
    const std::vector<std::string> lines = Lines();
    ASSERT_FALSE(lines.empty());
    const nlohmann::json summary = nlohmann::json::parse(lines.back());
    EXPECT_EQ(summary.at("result"), "failed");
    EXPECT_EQ(summary.at("failed_step"), "wait forever");
    EXPECT_NE(summary.at("reason").get<std::string>().find("the sky to fall"), std::string::npos);
    // Further frames let the release reach the input before the key is looked at.
    world.Step(2);
    EXPECT_FALSE(world.engine().input().GetKey(engine::Key::W));
}

TEST_F(AutoplayBotTest, AFailingStepOrTheWholeRunLimitEndsTheRun) {
    std::vector<std::unique_ptr<AutoplayStep>> failing;
    failing.push_back(std::make_unique<ScriptedStep>(
        "sign in", 5.0, [](BotContext&) { return StepOutcome::Failed("no auction affordable"); }));
    AutoplayBot failed(world.engine(), out, std::move(failing));
    // One frame is enough: the step fails in its first update, long before its limit.
    world.Step();
    ASSERT_TRUE(failed.finished());
    EXPECT_EQ(nlohmann::json::parse(Lines().back()).at("reason"), "no auction affordable");

    // Empties the shared output, so that the last line can come only from the next bot; the
    // finished one still exists in the same world.
    out.str("");
    std::vector<std::unique_ptr<AutoplayStep>> slow;
    slow.push_back(
        std::make_unique<ScriptedStep>("walk", 100.0, [](BotContext&) { return StepOutcome::Running(); }));
    // The run limit of 1 second is far below the step's 100, so the run limit must be the one that
    // strikes, and the reason has to say so.
    AutoplayBot bounded(world.engine(), out, std::move(slow), 1.0);
    RunUntilDone(bounded, 5.0);
    ASSERT_TRUE(bounded.finished());
    EXPECT_NE(nlohmann::json::parse(Lines().back()).at("reason").get<std::string>().find("whole run"),
              std::string::npos);

    out.str("");
    std::vector<std::unique_ptr<AutoplayStep>> aborted;
    aborted.push_back(
        std::make_unique<ScriptedStep>("walk", 100.0, [](BotContext&) { return StepOutcome::Running(); }));
    AutoplayBot stopped(world.engine(), out, std::move(aborted));
    // A frame passes first, so that the walk is under way and Abort has a step to name.
    world.Step();
    // Abort takes effect at once: the exit code and the summary are read with no further frame.
    stopped.Abort("the window was closed");
    EXPECT_EQ(stopped.exitCode(), 3);
    EXPECT_EQ(nlohmann::json::parse(Lines().back()).at("failed_step"), "walk");
}

}  // namespace
