/*
 * Drives an on-screen joystick and a hold button with simulated touches and checks the state they
 * report. The fixture lays out a joystick pad with a knob once, so that its centre is known in
 * screen coordinates. Each touch report is followed by a Step(), because the controls are read
 * only after a frame has handled the input. Both tests go through press, drag beyond the control
 * and lift, as a control has to keep its touch until the lift.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/UiBuilders.h"
#include "tests/engine/ui/UiTestWorld.h"

using testing_support::UiTestWorld;

namespace {

class OnScreenControlsTest : public testing::Test {
protected:
    OnScreenControlsTest() {
        canvas = &engine::ui::MakeCanvas(ui.scene(), "Canvas", {1080, 1920}, 0.0f).transform();
        engine::ui::Image& pad =
            engine::ui::MakeImage(*canvas, "Joystick", glm::vec4(1, 1, 1, 0.3f), {300, 300});
        joystick = &pad.gameObject().AddComponent<engine::ui::OnScreenJoystick>();
        knob = static_cast<engine::ui::RectTransform*>(
            &engine::ui::MakeImage(pad.transform(), "Knob", glm::vec4(1.0f), {100, 100}).transform());
        // The knob lies over the middle of the pad, so it must not catch the touch that is meant
        // for the pad below it.
        knob->gameObject().GetComponent<engine::ui::Image>()->SetRaycastTarget(false);
        joystick->SetKnob(knob);
        // One frame of layout has to run before the pad's centre on the screen can be read.
        ui.Step();
        centre = UiTestWorld::CenterOf(pad.transform());
    }

    UiTestWorld ui;
    engine::Transform* canvas = nullptr;
    engine::ui::OnScreenJoystick* joystick = nullptr;
    engine::ui::RectTransform* knob = nullptr;
    glm::vec2 centre{0.0f};
};

TEST_F(OnScreenControlsTest, JoystickFollowsTheThumbWithinItsCircleAndCentresOnRelease) {
    std::vector<glm::vec2> values;
    joystick->onValueChanged.Add([&](const glm::vec2& value) { values.push_back(value); });

    ui.input().ReportTouch(0, centre, true);
    ui.Step();
    ui.input().ReportTouch(0, centre + glm::vec2(75.0f, 0.0f), true);
    ui.Step();
    // The pad is 300 wide, so its radius is 150 and a drag of 75 gives 75 / 150 = 0.5, while the
    // knob moves by the full 75.
    EXPECT_NEAR(joystick->value().x, 0.5f, 0.02f);
    EXPECT_NEAR(knob->anchoredPosition().x, 75.0f, 2.0f);
    ui.input().ReportTouch(0, centre + glm::vec2(0.0f, 600.0f), true);
    ui.Step();
    EXPECT_NEAR(joystick->value().y, 1.0f, 1e-4f) << "kept inside the unit circle";
    EXPECT_TRUE(joystick->isHeld());

    // The lift is reported far outside the pad, yet it still ends the hold, and the last value
    // sent to listeners is zero.
    ui.input().ReportTouch(0, centre + glm::vec2(0.0f, 600.0f), false);
    ui.Step();
    EXPECT_EQ(joystick->value(), glm::vec2(0.0f));
    EXPECT_EQ(knob->anchoredPosition(), glm::vec2(0.0f));
    EXPECT_FALSE(values.empty());
    EXPECT_EQ(values.back(), glm::vec2(0.0f));
}

TEST_F(OnScreenControlsTest, HoldButtonIsHeldFromPressToLiftWhereverThePointerGoes) {
    engine::ui::Image& pedal = engine::ui::MakeImage(*canvas, "Gas", glm::vec4(1.0f), {200, 200});
    // Moves the pedal clear of the pad: the offset of 300 across is more than the two half widths,
    // 150 + 100.
    static_cast<engine::ui::RectTransform&>(pedal.transform()).SetAnchoredPosition({300, -600});
    auto& hold = pedal.gameObject().AddComponent<engine::ui::HoldButton>();
    ui.Step();
    const glm::vec2 at = UiTestWorld::CenterOf(pedal.transform());

    ui.input().ReportTouch(1, at, true);
    ui.Step();
    EXPECT_TRUE(hold.isHeld());
    // The pedal reaches only 100 from its centre, so 400 to the side is well outside it.
    ui.input().ReportTouch(1, at + glm::vec2(400.0f, 0.0f), true);
    ui.Step();
    EXPECT_TRUE(hold.isHeld()) << "a thumb sliding off the pedal keeps it down";
    ui.input().ReportTouch(1, at + glm::vec2(400.0f, 0.0f), false);
    ui.Step();
    EXPECT_FALSE(hold.isHeld());
}

}  // namespace
