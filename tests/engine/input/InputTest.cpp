/*
 * Exercises an input state that takes reports at any moment but shows their effect only after the
 * next BeginFrame. Each test reports keys, buttons or touches, calls BeginFrame to step one frame,
 * and then reads the state of that frame. Down, up and the touch phases last a single frame, so
 * the number of BeginFrame calls between checks matters.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using engine::Input;
using engine::Key;
using engine::TouchPhase;

namespace {

TEST(InputTest, KeyIsDownForOneFrameHeldWhilePressedAndUpForOneFrame) {
    Input input;
    input.ReportKey(Key::W, true);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown(Key::W));
    EXPECT_TRUE(input.GetKey(Key::W));
    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyDown(Key::W));
    EXPECT_TRUE(input.GetKey(Key::W));
    input.ReportKey(Key::W, false);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyUp(Key::W));
    EXPECT_FALSE(input.GetKey(Key::W));
    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyUp(Key::W));
}

TEST(InputTest, TapBetweenTwoFramesIsNotLost) {
    Input input;
    input.ReportMouseButton(0, true);
    // Press and release arrive within one frame. The first BeginFrame shows the press and the
    // release is held back for the second; applying both at once would lose the tap.
    input.ReportMouseButton(0, false);
    input.BeginFrame();
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    input.BeginFrame();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));

    input.ReportTouch(3, {10, 10}, true);
    input.ReportTouch(3, {10, 10}, false);
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays listed for one frame so that its phase can be read, and is then
    // dropped.
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(InputTest, TouchesMoveRestAndEndIndependently) {
    Input input;
    input.ReportTouch(0, {100, 100}, true);
    input.ReportTouch(1, {500, 300}, true);
    input.BeginFrame();
    input.ReportTouch(0, {130, 90}, true);
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // The change since the last frame: 130 - 100 = 30 and 90 - 100 = -10.
    EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(30, -10));
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Stationary);
    input.ReportTouch(1, {500, 300}, false);
    input.BeginFrame();
    // Nothing new was reported for this touch, so it rests although it moved in the frame before.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Ended);
}

TEST(InputTest, LosingFocusReleasesEverything) {
    Input input;
    input.ReportKey(Key::LeftShift, true);
    input.ReportMouseButton(1, true);
    input.BeginFrame();
    // Like a report, this shows up only at the next BeginFrame, as ordinary releases.
    input.ReleaseAll();
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyUp(Key::LeftShift));
    EXPECT_TRUE(input.GetMouseButtonUp(1));
    EXPECT_FALSE(input.anyKey());
}

// A full-screen ad blocks the keys: a held key is let go, presses beneath it are dropped, and a key still
// down when it closes stays up until pressed again.
TEST(InputTest, BlockedKeysReadUpUntilPressedAnew) {
    Input input;
    input.ReportKey(Key::W, true);
    input.BeginFrame();
    input.SetKeysBlocked(true);
    input.BeginFrame();
    EXPECT_FALSE(input.GetKey(Key::W));
    input.ReportKey(Key::D, true);
    input.BeginFrame();
    EXPECT_FALSE(input.GetKey(Key::D));
    EXPECT_FALSE(input.GetKeyDown(Key::D));
    input.SetKeysBlocked(false);
    input.BeginFrame();
    EXPECT_FALSE(input.anyKey());
    // No release of W was reported in between. This still counts as a new press because the block
    // had already let go of the key.
    input.ReportKey(Key::W, true);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown(Key::W));
}

}  // namespace
