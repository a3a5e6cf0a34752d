/*
 * Follows single tweens along their own timeline: when the start is read, how delay, loops, easing
 * and time scale shape the value, and when callbacks run. Tests set a tween up by chained calls,
 * advance the clock in frames, mostly of 0.25 s, and compare the value with one worked out by
 * hand. Settings belong before the first update, as a started tween reports and ignores a change
 * of its loops. Loop types are covered by a table of cases, and the last tests turn to other value
 * types and bad settings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/tween/TweenTestFixture.h"

using engine::Ease;
using engine::LoopType;
using engine::UpdateType;
using testing::ElementsAre;

namespace {

// Adds nothing to the shared fixture but a suite name.
class TweenTimelineTest : public tween_test::TweenTest {};

TEST_F(TweenTimelineTest, ReadsItsStartWhenItStartsAndLandsExactlyOnTheEnd) {
    float value = 2.0f;
    int completed = 0;
    engine::TweenHandle tween = Tween(value, 0.3f, 1.0).OnComplete([&] { ++completed; });
    value = 4.0f;  // changed before the first update: the tween starts from here
    Frame(0.25);
    // The way is 0.3 - 4 = -3.7, so a quarter of it leads to 3.075. Had the start been read when
    // the tween was made, it would be 1.575.
    EXPECT_FLOAT_EQ(value, 4.0f - 3.7f * 0.25f);
    Frames(3, 0.25);
    // Compared exactly: the last frame has to give the end value itself, not a sum that comes
    // close to it.
    EXPECT_EQ(value, 0.3f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive()) << "a finished tween is killed";
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTimelineTest, EasesOutQuadraticallyUnlessTold) {
    float value = 0.0f;
    // Made without the fixture's helper, which would set a linear ease. The default gives 1 - 0.5
    // * 0.5 = 0.75 at the half.
    tweens.To<float>([&] { return value; }, [&](const float& now) { value = now; }, 1.0f, 1.0);
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTimelineTest, WaitsForItsDelayAndCarriesTheRestOfTheFrame) {
    float value = 0.0f;
    bool started = false;
    Tween(value, 1.0f, 1.0).SetDelay(0.5).OnStart([&] { started = true; });
    Frame(0.25);
    value = 0.5f;  // still waiting: the start value is read when the delay is over
    EXPECT_FALSE(started);
    // 0.55 s have passed, 0.05 s more than the delay. That rest is played in the same frame, from
    // the 0.5 set meanwhile: 0.5 + 0.5 * 0.05 = 0.525.
    Frame(0.3);
    EXPECT_TRUE(started);
    EXPECT_FLOAT_EQ(value, 0.5f + 0.5f * 0.05f);
}

// One row of the loop table, for a tween from 0 to 10 with passes of 1 s. The times in `valuesAt`
// have to rise and be multiples of 0.25, since the test only steps forward by that much.
// `completes` tells whether the tween is over at the last of them.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    std::vector<std::pair<double, float>> valuesAt;  // seconds since start, value
    bool completes;
};

class TweenLoopTest : public tween_test::TweenTest, public testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, PassesFollowTheLoopType) {
    const LoopCase& c = GetParam();
    float value = 0.0f;
    int steps = 0;
    engine::TweenHandle tween =
        Tween(value, 10.0f, 1.0).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
    double now = 0.0;
    for (const auto& [at, expected] : c.valuesAt) {
        // Steps up to the next time in the row. 0.25 is exact in binary, so `now` meets it without
        // drift even after 80 steps.
        while (now < at) {
            Frame(0.25);
            now += 0.25;
        }
        EXPECT_FLOAT_EQ(value, expected) << "at " << at << " s";
    }
    // A pass lasts 1 s, so the whole seconds played are the finished passes: 11.25 s gives 11.
    EXPECT_EQ(steps, static_cast<int>(now)) << "one step callback per finished pass";
    EXPECT_EQ(tween.IsActive(), !c.completes);
}

// Yoyo runs each second pass backwards: at 1.25 s it is 0.25 s into the way back, so 10 - 2.5 =
// 7.5, while an odd number of passes ends on 10. Incremental starts each pass where the last one
// ended: 10 + 5 = 15 at 1.5 s. Where one pass meets the next, an endless Restart already shows the
// start of the new one, 0 at 20 s, whereas a finite one stays on its end, 10 at 3 s.
INSTANTIATE_TEST_SUITE_P(
    LoopTypes, TweenLoopTest,
    testing::Values(
        LoopCase{"Restart", 3, LoopType::Restart, {{1.25, 2.5f}, {2.5, 5.0f}, {3.0, 10.0f}}, true},
        LoopCase{"YoyoEven", 2, LoopType::Yoyo, {{0.5, 5.0f}, {1.25, 7.5f}, {2.0, 0.0f}}, true},
        LoopCase{"YoyoOdd", 3, LoopType::Yoyo, {{1.5, 5.0f}, {2.25, 2.5f}, {3.0, 10.0f}}, true},
        LoopCase{"Incremental", 3, LoopType::Incremental, {{1.5, 15.0f}, {3.0, 30.0f}}, true},
        LoopCase{"ZeroIsOnePass", 0, LoopType::Restart, {{1.0, 10.0f}}, true},
        LoopCase{"ForEver", -1, LoopType::Restart, {{10.25, 2.5f}, {20.0, 0.0f}}, false},
        LoopCase{"YoyoForEver", -1, LoopType::Yoyo, {{11.25, 7.5f}}, false}),
    [](const testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

TEST_F(TweenTimelineTest, RelativeEndsAreOffsetsFromTheStart) {
    float plain = 3.0f;
    float yoyo = 3.0f;
    // The end is 3 + 4 = 7, where an absolute one would be 4.
    Tween(plain, 4.0f, 1.0).SetRelative();
    Tween(yoyo, 4.0f, 1.0).SetRelative().SetLoops(2, LoopType::Yoyo);
    Frames(4, 0.25);
    EXPECT_FLOAT_EQ(plain, 7.0f);
    EXPECT_FLOAT_EQ(yoyo, 7.0f);
    Frames(4, 0.25);
    EXPECT_FLOAT_EQ(yoyo, 3.0f) << "an even number of yoyo passes ends where it began";
}

TEST_F(TweenTimelineTest, FromJumpsToTheGivenValueAndTweensBack) {
    float absolute = 3.0f;
    float relative = 3.0f;
    // From swaps the ends: the given value becomes the start and the current one the end. With
    // `true` it is an offset, so the second tween runs from 3 + 2 = 5 back to 3. Halfway the first
    // is at (10 + 3) / 2 = 6.5.
    Tween(absolute, 10.0f, 1.0).From();
    Tween(relative, 2.0f, 1.0).From(true);
    EXPECT_EQ(absolute, 10.0f) << "at once, before any update";
    EXPECT_EQ(relative, 5.0f);
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(absolute, 6.5f);
    Frames(2, 0.25);
    EXPECT_EQ(absolute, 3.0f);
    EXPECT_EQ(relative, 3.0f);
}

TEST_F(TweenTimelineTest, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    float halfSpeed = 0.0f;
    bool called = false;
    bool scaledCallCalled = false;
    Tween(scaled, 1.0f, 1.0);
    Tween(unscaled, 1.0f, 1.0).SetUpdate(true);
    tweens.DelayedCall(0.5, [&] { called = true; });
    // The last argument ties this call to game time, so it cannot come due while the time scale is
    // 0.
    tweens.DelayedCall(
        0.5, [&] { scaledCallCalled = true; }, false);
    time.SetTimeScale(0.0);
    Frames(4, 0.25);
    EXPECT_EQ(scaled, 0.0f) << "no game time passes at time scale 0";
    EXPECT_EQ(unscaled, 1.0f);
    EXPECT_TRUE(called) << "delayed calls run in real time by default";
    EXPECT_FALSE(scaledCallCalled);

    time.SetTimeScale(0.5);
    Tween(halfSpeed, 1.0f, 1.0);
    // One real second at half speed is 0.5 s of game time, half of the tween.
    Frames(4, 0.25);
    EXPECT_FLOAT_EQ(halfSpeed, 0.5f);
}

TEST_F(TweenTimelineTest, EachTweenAdvancesInItsOwnPhase) {
    float normal = 0.0f;
    float late = 0.0f;
    float fixed = 0.0f;
    Tween(normal, 1.0f, 1.0);
    Tween(late, 1.0f, 1.0).SetUpdate(UpdateType::Late);
    Tween(fixed, 1.0f, 1.0).SetUpdate(UpdateType::Fixed);
    // The phases are called one by one here, because the fixture's Frame runs Normal and Late
    // together.
    time.BeginFrame(0.25);
    tweens.Update(UpdateType::Normal);
    EXPECT_FLOAT_EQ(normal, 0.25f);
    EXPECT_EQ(late, 0.0f);
    tweens.Update(UpdateType::Late);
    EXPECT_FLOAT_EQ(late, 0.25f);
    EXPECT_EQ(fixed, 0.0f);
    // A fixed update advances by the fixed step and not by the frame's length, so these need no
    // further BeginFrame.
    for (int step = 0; step < 25; ++step)
        tweens.Update(UpdateType::Fixed);  // 25 steps of 0.02 s
    EXPECT_FLOAT_EQ(fixed, 0.5f);
    EXPECT_FLOAT_EQ(normal, 0.25f);
}

TEST_F(TweenTimelineTest, GotoJumpsAlongTheLoopsAndPausesUnlessToldToPlay) {
    float value = 0.0f;
    bool completed = false;
    engine::TweenHandle tween = Tween(value, 10.0f, 1.0).SetLoops(2).OnComplete([&] { completed = true; });
    // Goto counts time over all passes: 1.5 s is one whole pass and half of the next, so 5.
    tween.Goto(1.5);
    EXPECT_FLOAT_EQ(value, 5.0f) << "halfway through the second pass";
    EXPECT_FALSE(tween.IsPlaying());
    Frame(0.25);
    EXPECT_FLOAT_EQ(value, 5.0f);
    // `true` lets it play on from there, which the next frame shows by going from 2.5 to 5.
    tween.Goto(0.25, true);
    EXPECT_FLOAT_EQ(value, 2.5f);
    Frame(0.25);
    EXPECT_FLOAT_EQ(value, 5.0f);
    // Past the total of 2 s it stops at the end, and the tween completes and is killed as if it
    // had been played there.
    tween.Goto(99.0);
    EXPECT_EQ(value, 10.0f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTimelineTest, PauseHoldsPlayResumesAndRestartReplaysFromTheStart) {
    float value = 0.0f;
    // Without SetAutoKill(false) the tween would be killed on completing, and Restart would have
    // nothing left to replay.
    engine::TweenHandle tween = Tween(value, 1.0f, 1.0).SetDelay(0.25).SetAutoKill(false);
    // 0.5 s less the delay of 0.25 s leaves 0.25. The paused frames add nothing, and the three
    // after resuming bring it to 1.
    Frames(2, 0.25);
    tween.Pause();
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.TogglePause();
    Frames(3, 0.25);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(tween.IsComplete()) << "kept alive after completing";
    // The start value is written at once, before the next frame, and then held while the delay
    // runs.
    tween.Restart();
    EXPECT_EQ(value, 0.0f);
    Frame(0.25);
    EXPECT_EQ(value, 0.0f) << "the delay plays again";
    Frame(0.25);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenTimelineTest, CallbacksComeInOrder) {
    float value = 0.0f;
    std::vector<std::string> events;
    // A pass is as long as a frame, so each of the first two frames finishes one. In each the
    // update callback comes before the step callback. The third frame finds the tween killed and
    // adds no event.
    Tween(value, 1.0f, 0.25)
        .SetLoops(2)
        .OnStart([&] { events.push_back("start"); })
        .OnUpdate([&] { events.push_back("update"); })
        .OnStepComplete([&] { events.push_back("step"); })
        .OnComplete([&] { events.push_back("complete"); })
        .OnKill([&] { events.push_back("kill"); });
    Frames(3, 0.25);
    EXPECT_THAT(events, ElementsAre("start", "update", "step", "update", "step", "complete", "kill"));
}

TEST_F(TweenTimelineTest, KillingLeavesTheValueOrCompletesIt) {
    float stopped = 0.0f;
    float finished = 0.0f;
    float endless = 0.0f;
    std::vector<std::string> events;
    engine::TweenHandle stop =
        Tween(stopped, 1.0f, 1.0).OnComplete([&] { events.push_back("stop complete"); }).OnKill([&] {
            events.push_back("stop kill");
        });
    // At 0.1 s the first pass of 0.15 s is still under way. Kill(true) goes to the end of the
    // second pass and runs the complete callback before the kill callback; the plain kill above
    // runs only the latter.
    engine::TweenHandle finish = Tween(finished, 1.2f, 0.15)
                                     .SetLoops(2, LoopType::Yoyo)
                                     .OnComplete([&] { events.push_back("finish complete"); })
                                     .OnKill([&] { events.push_back("finish kill"); });
    engine::TweenHandle forever = Tween(endless, 1.0f, 1.0).SetLoops(-1);
    Frame(0.1);
    stop.Kill();
    finish.Kill(true);
    forever.Kill(true);
    EXPECT_FLOAT_EQ(stopped, 0.1f);
    EXPECT_EQ(finished, 0.0f) << "a yoyo of two passes ends back at the start";
    EXPECT_FLOAT_EQ(endless, 0.1f) << "a tween without an end is killed where it is";
    EXPECT_THAT(events, ElementsAre("stop kill", "finish complete", "finish kill"));
    EXPECT_FALSE(stop.IsActive());
    EXPECT_FALSE(forever.IsActive());
    // Would complete a live tween and write 1.
    stop.Kill(true);
    Frame(1.0);
    EXPECT_FLOAT_EQ(stopped, 0.1f) << "a killed tween's handle does nothing";
}

TEST_F(TweenTimelineTest, IntegerVectorAndRotationValuesTween) {
    int count = 0;
    glm::vec4 colour(1.0f, 1.0f, 1.0f, 1.0f);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::quat quarterTurn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // The integer is rounded, not cut off: 3.75 gives 4. An exact half goes to the even neighbour,
    // so 2.5 gives 2.
    tweens.To<int>([&] { return count; }, [&](const int& now) { count = now; }, 5, 1.0).SetEase(Ease::Linear);
    tweens
        .To<glm::vec4>([&] { return colour; }, [&](const glm::vec4& now) { colour = now; },
                       glm::vec4(0, 0, 0, 0), 1.0)
        .SetEase(Ease::Linear);
    tweens
        .To<glm::quat>([&] { return rotation; }, [&](const glm::quat& now) { rotation = now; }, quarterTurn,
                       1.0)
        .SetEase(Ease::Linear);
    Frames(2, 0.25);
    EXPECT_EQ(count, 2) << "2.5 rounds to even";
    EXPECT_FLOAT_EQ(colour.a, 0.5f);
    // Half of a quarter turn, as an angle. It is converted from float radians, hence the
    // tolerance.
    EXPECT_NEAR(glm::degrees(glm::angle(rotation)), 45.0f, 1e-3f);
    Frame(0.25);
    EXPECT_EQ(count, 4) << "3.75 rounds up";
}

TEST_F(TweenTimelineTest, BadSettingsAreReportedAndChangeNothing) {
    float value = 0.0f;
    // The negative duration is taken as none, and the negative delay is dropped after being
    // reported. If either counted, the single frame below would not have to land on 1.
    engine::TweenHandle tween = Tween(value, 1.0f, -2.0);
    EXPECT_TRUE(logs.Contains("not a length of time"));
    tween.SetDelay(-1.0);
    EXPECT_TRUE(logs.Contains("delay of -1"));
    Frame(0.25);
    EXPECT_EQ(value, 1.0f) << "a tween of no duration finishes on its first update";

    float started = 0.0f;
    engine::TweenHandle running = Tween(started, 1.0f, 1.0);
    Frame(0.25);
    // Both settings come after the first update and are ignored. Three passes would need 3 s and
    // the delay 5 s more, yet the tween is over after 1 s in all.
    running.SetLoops(3).SetDelay(5.0);
    EXPECT_TRUE(logs.Contains("SetLoops is ignored once a tween has started"));
    Frames(3, 0.25);
    EXPECT_FALSE(running.IsActive()) << "it kept its single pass and no delay";
}

}  // namespace
