#include <gtest/gtest.h>

#include "engine/camera/TouchDragLookSource.h"
#include "engine/input/Input.h"

namespace {

using engine::Input;
using engine::TouchDragLookSource;

constexpr float kDegreesPerPixel = 0.5f;

// Touches reported between frames as the window would; the joystick owns the bottom-left corner.
class TouchDragLookTest : public ::testing::Test {
protected:
    glm::vec2 Frame() {
        input.BeginFrame();
        return look.ReadLook();
    }

    Input input;
    TouchDragLookSource look{input, {{0, 0, 300, 300}}, kDegreesPerPixel};
};

TEST_F(TouchDragLookTest, AFingerOnTheOpenScreenLooksUntilItLifts) {
    input.ReportTouch(1, {800, 400}, true);
    EXPECT_EQ(Frame(), glm::vec2(0.0f));
    EXPECT_EQ(look.lookingFinger(), 1);
    input.ReportTouch(1, {820, 390}, true);
    EXPECT_EQ(Frame(), glm::vec2(20, -10) * kDegreesPerPixel);
    EXPECT_EQ(Frame(), glm::vec2(0.0f));  // held still
    input.ReportTouch(1, {830, 390}, false);
    EXPECT_EQ(Frame(), glm::vec2(10, 0) * kDegreesPerPixel);
    EXPECT_FALSE(look.lookingFinger().has_value());
}

TEST_F(TouchDragLookTest, AFingerThatLandsInAnExcludedAreaNeverLooks) {
    input.ReportTouch(1, {100, 100}, true);
    Frame();
    input.ReportTouch(1, {900, 500}, true);  // slides out of the joystick
    EXPECT_EQ(Frame(), glm::vec2(0.0f));
    // A second finger on the open screen looks; the first one still does not.
    input.ReportTouch(2, {700, 300}, true);
    Frame();
    input.ReportTouch(1, {950, 500}, true);
    input.ReportTouch(2, {704, 300}, true);
    EXPECT_EQ(Frame(), glm::vec2(4, 0) * kDegreesPerPixel);
    EXPECT_EQ(look.lookingFinger(), 2);
}

TEST_F(TouchDragLookTest, OnlyTheFirstFingerOnTheOpenScreenLooks) {
    input.ReportTouch(1, {800, 400}, true);
    Frame();
    input.ReportTouch(2, {600, 400}, true);
    Frame();
    input.ReportTouch(1, {810, 400}, true);
    input.ReportTouch(2, {650, 400}, true);
    EXPECT_EQ(Frame(), glm::vec2(10, 0) * kDegreesPerPixel);
    // The areas follow the interface's layout: a finger landing in a newly excluded area does not look.
    look.SetExcludedAreas({{500, 0, 800, 800}});
    input.ReportTouch(1, {810, 400}, false);
    Frame();
    input.ReportTouch(3, {700, 400}, true);
    Frame();
    EXPECT_FALSE(look.lookingFinger().has_value());
}

TEST_F(TouchDragLookTest, AFingerTheExclusionTestClaimsNeverLooks) {
    // The interface has a button under the top half of the screen.
    look.SetExclusionTest([](const glm::vec2& point) { return point.y > 500.0f; });
    input.ReportTouch(1, {800, 600}, true);
    Frame();
    input.ReportTouch(1, {820, 400}, true);
    EXPECT_EQ(Frame(), glm::vec2(0.0f));
    EXPECT_FALSE(look.lookingFinger().has_value());
    input.ReportTouch(2, {800, 400}, true);
    Frame();
    EXPECT_EQ(look.lookingFinger(), 2);
}

// The mouse's left button drags like a finger: pressed on the open screen it looks until let go; pressed on
// the joystick it never does.
TEST_F(TouchDragLookTest, TheMousesLeftButtonDragsLikeAFinger) {
    input.ReportMouseMove({800, 400});
    input.ReportMouseButton(0, true);
    EXPECT_EQ(Frame(), glm::vec2(0.0f));
    EXPECT_TRUE(look.mouseLooking());
    input.ReportMouseMove({830, 380});
    EXPECT_EQ(Frame(), glm::vec2(30, -20) * kDegreesPerPixel);
    input.ReportMouseMove({840, 380});
    input.ReportMouseButton(0, false);
    EXPECT_EQ(Frame(), glm::vec2(10, 0) * kDegreesPerPixel);
    EXPECT_FALSE(look.mouseLooking());
    input.ReportMouseMove({900, 380});
    EXPECT_EQ(Frame(), glm::vec2(0.0f)) << "a free pointer does not turn the view";

    input.ReportMouseMove({100, 100});
    input.ReportMouseButton(0, true);
    Frame();
    input.ReportMouseMove({700, 100});  // slides out of the joystick
    EXPECT_EQ(Frame(), glm::vec2(0.0f));
    EXPECT_FALSE(look.mouseLooking());
}

}  // namespace
