/*
 * Exercises a player that turns a script of taps, holds, drags and waits into input reports, one
 * frame's worth for each Advance. The tests build a script, hand it to Play, step with Frame and
 * read the result from the input the player feeds. Expected values depend on how many frames each
 * step takes, with a release taking a frame of its own.
 */
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputPlayer.h"

using engine::Input;
using engine::InputScript;
using engine::Key;
using engine::ScriptPointer;
using engine::TouchPhase;

namespace {

// The player feeding an input, stepped one frame at a time as the frame loop would.
class ScriptedInputPlayerTest : public testing::Test {
protected:
    // Advance must come first: it makes the reports that BeginFrame then brings into view. In the
    // other order each step would show one frame late.
    void Frame() {
        player.Advance();
        input.BeginFrame();
    }

    // Declared before the player, which is constructed from it.
    Input input;
    engine::ScriptedInputPlayer player{input};
};

TEST_F(ScriptedInputPlayerTest, MouseTapIsDownOneFrameAndUpTheNextAtItsPosition) {
    // The wait takes the first frame, the press the second and the release the third.
    player.Play(InputScript().Wait(1).Tap({120, 80}));
    Frame();
    EXPECT_FALSE(input.GetMouseButton(0));
    Frame();
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_EQ(input.mousePosition(), glm::vec2(120, 80));
    Frame();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_TRUE(player.finished());
}

TEST_F(ScriptedInputPlayerTest, HeldKeyStaysDownForItsFramesThenComesUp) {
    // W is down in frames 0 to 2 and comes up in frame 3. The next step starts only after that
    // release, so Space goes down in frame 4, the last one the loop runs.
    player.Play(InputScript().HoldKey(Key::W, 3).TapKey(Key::Space));
    std::vector<bool> held, up;
    for (int frame = 0; frame < 5; ++frame) {
        Frame();
        held.push_back(input.GetKey(Key::W));
        up.push_back(input.GetKeyUp(Key::W));
    }
    EXPECT_THAT(held, testing::ElementsAre(true, true, true, false, false));
    EXPECT_THAT(up, testing::ElementsAre(false, false, false, true, false));
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
}

TEST_F(ScriptedInputPlayerTest, FingerDragBeginsMovesInEvenStepsAndEnds) {
    player.Play(InputScript().Drag({100, 100}, {200, 140}, 4, ScriptPointer::Finger(0)));
    std::vector<TouchPhase> phases;
    std::vector<glm::vec2> positions;
    // Six frames: one to land, four to move and one to lift. Each move covers a quarter of the
    // way, (200 - 100) / 4 = 25 across and (140 - 100) / 4 = 10 up, and the lift stays at the end
    // point.
    for (int frame = 0; frame < 6; ++frame) {
        Frame();
        ASSERT_EQ(input.touchCount(), 1) << "frame " << frame;
        phases.push_back(input.GetTouch(0).phase);
        positions.push_back(input.GetTouch(0).position);
    }
    EXPECT_THAT(phases, testing::ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved,
                                             TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Ended));
    EXPECT_THAT(positions,
                testing::ElementsAre(glm::vec2(100, 100), glm::vec2(125, 110), glm::vec2(150, 120),
                                     glm::vec2(175, 130), glm::vec2(200, 140), glm::vec2(200, 140)));
    Frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(ScriptedInputPlayerTest, TwoFingersPinchTogetherThenTheScriptGoesOn) {
    InputScript pinch;
    pinch
        .Together({InputScript().Drag({100, 300}, {250, 300}, 3, ScriptPointer::Finger(0)),
                   InputScript().Drag({500, 300}, {350, 300}, 2, ScriptPointer::Finger(1))})
        .TapKey(Key::Escape);
    // Scripts run together last as long as the longest: the drags take 1 + 3 + 1 = 5 and 1 + 2 + 1
    // = 4 frames. The tap adds a press and a release.
    EXPECT_EQ(pinch.frameCount(), 5 + 2);
    player.Play(pinch);
    Frame();
    ASSERT_EQ(input.touchCount(), 2);
    Frame();
    Frame();
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Moved);
    // Two steps of -75 lead from 500 over 425 to 350, so this finger arrives in the third frame.
    EXPECT_EQ(input.GetTouch(1).position, glm::vec2(350, 300));
    Frame();  // the second finger lifts while the first still moves
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // In this fifth frame the first finger lifts. Escape waits for it, although the second finger
    // was done a frame earlier.
    Frame();
    EXPECT_FALSE(input.GetKeyDown(Key::Escape));
    Frame();
    EXPECT_TRUE(input.GetKeyDown(Key::Escape));
}

TEST_F(ScriptedInputPlayerTest, StopLetsGoOfWhatTheScriptHolds) {
    player.Play(InputScript().HoldKey(Key::LeftShift, 10));
    player.Play(InputScript().Hold({10, 10}, 10, ScriptPointer::Finger(2)));
    Frame();
    // A second Play queues behind the first instead of replacing it. Each hold takes 10 frames and
    // one for the release, so 22 less the frame just played leaves 10 + 11.
    EXPECT_EQ(player.framesLeft(), 10 + 11);
    // This also drops the queued finger hold, which has not begun yet; that is why the finger is
    // played again below.
    player.Stop();
    input.BeginFrame();
    EXPECT_TRUE(player.finished());
    EXPECT_TRUE(input.GetKeyUp(Key::LeftShift));

    player.Play(InputScript().Hold({10, 10}, 10, ScriptPointer::Finger(2)));
    Frame();
    EXPECT_EQ(input.touchCount(), 1);
    player.Stop();
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(ScriptedInputPlayerTest, MovingAndScrollingReportWithoutPressing) {
    player.Play(InputScript().MovePointer({5, 6}).Scroll({0, -2}));
    // Moving and scrolling take one frame each, so the scroll shows only in the next one.
    Frame();
    EXPECT_EQ(input.mousePosition(), glm::vec2(5, 6));
    EXPECT_FALSE(input.anyKey());
    Frame();
    EXPECT_EQ(input.mouseScrollDelta(), glm::vec2(0, -2));
}

}  // namespace
