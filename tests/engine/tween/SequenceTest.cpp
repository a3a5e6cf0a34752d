/*
 * Plays sequences, which place tweens, intervals and callbacks on one shared timeline, and checks
 * values, durations and callback times along it. A test builds its sequence by chained calls,
 * steps the clock with Play and compares the floats written by the tweens with hand-worked ones.
 * Note makes callbacks that add their name and firing time to a list, so order and time are
 * checked together.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/engine/tween/TweenTestFixture.h"

using engine::LoopType;
using testing::ElementsAre;

namespace {

class SequenceTest : public tween_test::TweenTest {
protected:
    // Records a callback by name with the time it fired at.
    std::function<void()> Note(const std::string& name) {
        // The time is written in whole hundredths of a second: 1.75 s gives "@175". Steps of 0.25
        // are exact in binary, so the cast cuts nothing off.
        return [this, name] { events.push_back(name + "@" + std::to_string(static_cast<int>(now * 100))); };
    }
    void Play(int frames, double seconds = 0.25) {
        for (int i = 0; i < frames; ++i) {
            // Advanced before the frame runs, so a callback is stamped with the end of the frame
            // it fires in: one placed at 0.05 s reads "@25" with steps of 0.25 s.
            now += seconds;
            Frame(seconds);
        }
    }

    double now = 0.0;
    std::vector<std::string> events;
};

TEST_F(SequenceTest, PlacesTweensInOrderAndEachStartsFromWhereTheLastLeftOff) {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    engine::SequenceHandle sequence = tweens.Sequence();
    // The timeline: x goes to 1 from 0 to 1 s, then to 3 from 1 to 2 s with y joined at 1 s; z
    // runs from 0.25 to 0.75 s; the interval lasts until 2.5 s, where the callback sits. At 1.5 s
    // x is 1 + 2 * 0.5 = 2.
    sequence.Append(Tween(x, 1.0f, 1.0))
        .Append(Tween(x, 3.0f, 1.0))
        .Join(Tween(y, 1.0f, 0.5))
        .Insert(0.25, Tween(z, 1.0f, 0.5))
        .AppendInterval(0.5)
        .AppendCallback(Note("end"))
        .OnComplete(Note("complete"));
    EXPECT_DOUBLE_EQ(sequence.Duration(), 2.5);
    Play(2);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.0f) << "not reached yet";
    EXPECT_FLOAT_EQ(z, 0.5f);
    Play(4);
    EXPECT_FLOAT_EQ(x, 2.0f) << "the second move started from 1";
    EXPECT_EQ(y, 1.0f) << "joined the second move at 1 s";
    EXPECT_EQ(z, 1.0f);
    EXPECT_TRUE(events.empty());
    Play(4);
    EXPECT_EQ(x, 3.0f);
    EXPECT_THAT(events, ElementsAre("end@250", "complete@250"));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, CallbacksFireInTimeOrderAsTheirTimeIsPassed) {
    float value = 0.0f;
    // The tween is appended at 0.1 s, behind the last callback, and the prepended interval shifts
    // everything by 0.5 s: the callbacks to 0.5, 0.55 and 0.6 s, the tween to 0.6 until 1.6 s.
    // After six steps its value is 1.5 - 0.6 = 0.9.
    tweens.Sequence()
        .InsertCallback(0.0, Note("zero"))
        .InsertCallback(0.1, Note("second"))
        .InsertCallback(0.05, Note("first"))
        .Append(Tween(value, 1.0f, 1.0).OnComplete(Note("tween done")))
        .PrependInterval(0.5)
        .PrependCallback(Note("prepended"))
        .OnStepComplete(Note("step"));
    Play(2);
    EXPECT_THAT(events, ElementsAre("prepended@25", "zero@50"));
    Play(1);
    EXPECT_THAT(events, ElementsAre("prepended@25", "zero@50", "first@75", "second@75"));
    Play(3);
    EXPECT_FLOAT_EQ(value, 0.9f) << "appended after the last callback, then pushed back by the interval";
    Play(1);
    EXPECT_THAT(events, ElementsAre("prepended@25", "zero@50", "first@75", "second@75", "tween done@175",
                                    "step@175"));
}

TEST_F(SequenceTest, PlacedTweensKeepTheirDelayAndLoopsAndPrependingPushesThemBack) {
    float x = 0.0f;
    float y = 0.0f;
    engine::SequenceHandle sequence = tweens.Sequence();
    // x takes 0.25 + 2 * 0.5 = 1.25 s, its delay and both passes counted. y pushes it back by 0.5
    // s, so the whole lasts 1.75 s and x begins to move at 0.75 s.
    sequence.Append(Tween(x, 1.0f, 0.5).SetDelay(0.25).SetLoops(2, LoopType::Yoyo))
        .Prepend(Tween(y, 1.0f, 0.5));
    EXPECT_DOUBLE_EQ(sequence.Duration(), 1.75);
    Play(3);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(x, 0.0f) << "placed at 0.5 s, then waiting for its own delay";
    Play(1);
    EXPECT_FLOAT_EQ(x, 0.5f);
    Play(1);
    EXPECT_EQ(x, 1.0f);
    Play(1);
    EXPECT_FLOAT_EQ(x, 0.5f) << "on its way back";
    Play(1);
    EXPECT_EQ(x, 0.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, RestartLoopsRewindAndYoyoLoopsPlayBackwards) {
    float restarted = 0.0f;
    float yoyo = 0.0f;
    tweens.Sequence()
        .Append(Tween(restarted, 1.0f, 0.5))
        .Append(Tween(restarted, 2.0f, 0.5))
        .InsertCallback(0.25, Note("restart pass"))
        .SetLoops(2);
    tweens.Sequence()
        .Append(Tween(yoyo, 1.0f, 0.5))
        .Append(Tween(yoyo, 2.0f, 0.5))
        .InsertCallback(0.25, Note("yoyo pass"))
        .SetLoops(2, LoopType::Yoyo);
    // 1.25 s is 0.25 s into the second pass. The restarted sequence is at 0.25 s of its timeline
    // again, while the yoyo one runs back from 1 s and is at 0.75 s. It meets its callback a
    // second time at 2 - 0.25 = 1.75 s.
    Play(5);
    EXPECT_FLOAT_EQ(restarted, 0.5f) << "the second pass began again from the first value";
    EXPECT_FLOAT_EQ(yoyo, 2.0f - 0.5f);
    Play(3);
    EXPECT_EQ(restarted, 2.0f);
    EXPECT_EQ(yoyo, 0.0f);
    EXPECT_THAT(events, ElementsAre("restart pass@25", "yoyo pass@25", "restart pass@125", "yoyo pass@175"));
}

TEST_F(SequenceTest, KillingItKillsWhatItHoldsAndItsKillCallbackRunsOnce) {
    float value = 0.0f;
    int sequenceKills = 0;
    bool nestedKilled = false;
    engine::SequenceHandle early = tweens.Sequence();
    early.AppendInterval(1.0)
        .Append(Tween(value, 1.0f, 1.0).OnKill([&] { nestedKilled = true; }))
        .InsertCallback(0.5, Note("midway"))
        .OnKill([&] { ++sequenceKills; });
    int finishedKills = 0;
    tweens.Sequence().AppendInterval(0.25).OnKill([&] { ++finishedKills; });
    // One step ends the short sequence at 0.25 s but leaves the other one's callback at 0.5 s and
    // tween at 1 s still ahead when it is killed.
    Play(1);
    early.Kill(true);
    EXPECT_EQ(value, 1.0f) << "completing plays every tween to its end";
    EXPECT_TRUE(events.empty()) << "but skips the callbacks placed in it";
    EXPECT_EQ(sequenceKills, 1);
    EXPECT_TRUE(nestedKilled);
    Play(4);
    EXPECT_EQ(sequenceKills, 1);
    EXPECT_EQ(finishedKills, 1) << "a sequence that completes is killed too";
}

TEST_F(SequenceTest, GotoRendersThePointWithoutFiringWhatItSkips) {
    float value = 0.0f;
    engine::SequenceHandle sequence = tweens.Sequence();
    sequence.Append(Tween(value, 1.0f, 1.0))
        .Append(Tween(value, 3.0f, 1.0))
        .InsertCallback(0.5, Note("skipped"));
    // 2 is halfway from 1 to 3, so the second tween took its start from the end of the first
    // although no frame was played.
    sequence.Goto(1.5);
    EXPECT_FLOAT_EQ(value, 2.0f);
    sequence.Goto(0.5);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(SequenceTest, ItsTweensAreDrivenByItAlone) {
    float value = 0.0f;
    engine::TweenHandle nested = Tween(value, 1.0f, 1.0).SetLoops(-1);
    engine::SequenceHandle sequence = tweens.Sequence();
    sequence.Append(nested);
    // A single pass is left of the endless loop, hence the duration of 1 s below. The second
    // Append and the late interval add nothing to it.
    EXPECT_TRUE(logs.Contains("cannot loop for ever"));
    nested.Kill();
    EXPECT_TRUE(logs.Contains("Kill is ignored for a tween inside a sequence"));
    sequence.Append(nested);
    EXPECT_TRUE(logs.Contains("already inside a sequence"));
    Play(1);
    sequence.AppendInterval(1.0);
    EXPECT_TRUE(logs.Contains("AppendInterval is ignored once a sequence has started"));
    EXPECT_DOUBLE_EQ(sequence.Duration(), 1.0);
    EXPECT_EQ(tweens.ActiveCount(), 1) << "the sequence, holding its tween";
    Play(3);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(nested.IsActive());
}

TEST_F(SequenceTest, ATweenWhoseTargetIsGoneIsSkippedAndTheRestPlays) {
    auto owner = std::make_shared<int>(0);
    float doomed = 0.0f;
    float kept = 0.0f;
    tweens.Sequence().Append(Tween(doomed, 1.0f, 1.0).SetLink(owner)).Join(Tween(kept, 1.0f, 1.0));
    Play(1);
    owner.reset();
    Play(3);
    // The last value written, at 0.25 s, while the owner still lived.
    EXPECT_FLOAT_EQ(doomed, 0.25f);
    EXPECT_EQ(kept, 1.0f);
}

TEST_F(SequenceTest, DelayedCallsCallOnceAfterTheirDelay) {
    engine::TweenHandle call = tweens.DelayedCall(0.5, Note("called"));
    // Even a delay of 0 waits for the first update instead of calling from inside DelayedCall,
    // hence "@25".
    tweens.DelayedCall(0.0, Note("at once"));
    Play(4);
    EXPECT_THAT(events, ElementsAre("at once@25", "called@50"));
    EXPECT_FALSE(call.IsActive());
}

}  // namespace
