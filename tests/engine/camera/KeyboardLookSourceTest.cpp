/*
 * Checks that held arrow keys become a look change in degrees per frame, scaled by game time, and
 * that a mouse source can be added on top. A test reports raw input first and then calls Frame,
 * which opens a new frame on the clock and the input before reading the source.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/camera/KeyboardLookSource.h"
#include "engine/camera/MouseLookSource.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace {

using engine::Input;
using engine::Key;
using engine::KeyboardLookSource;

constexpr double kFrameSeconds = 0.1;

class KeyboardLookTest : public ::testing::Test {
protected:
    // Both BeginFrame calls must come before the read, so that it sees this frame's duration and
    // the keys reported since the last frame.
    glm::vec2 Frame(KeyboardLookSource& source) {
        time.BeginFrame(kFrameSeconds);
        input.BeginFrame();
        return source.ReadLook();
    }

    Input input;
    engine::Time time;
};

TEST_F(KeyboardLookTest, ArrowsTurnAndTiltAtTheirRatesWhileHeld) {
    KeyboardLookSource look(input, time);
    ASSERT_TRUE(look.SetRates(90.0f, 30.0f));
    struct Case {
        Key key;
        glm::vec2 expected;
    };
    // With frames of 0.1 s, 90 degrees per second gives 9 and 30 gives 3.
    const Case cases[] = {{Key::RightArrow, {9.0f, 0.0f}},
                          {Key::LeftArrow, {-9.0f, 0.0f}},
                          {Key::UpArrow, {0.0f, 3.0f}},
                          {Key::DownArrow, {0.0f, -3.0f}}};
    for (const Case& c : cases) {
        input.ReportKey(c.key, true);
        const glm::vec2 first = Frame(look);
        EXPECT_NEAR(first.x, c.expected.x, 1e-4f) << static_cast<int>(c.key);
        EXPECT_NEAR(first.y, c.expected.y, 1e-4f) << static_cast<int>(c.key);
        EXPECT_NEAR(glm::length(Frame(look) - c.expected), 0.0f, 1e-4f) << "still held";
        // Releasing also keeps this key from adding to the next case.
        input.ReportKey(c.key, false);
        EXPECT_EQ(Frame(look), glm::vec2(0.0f)) << "released";
    }
}

TEST_F(KeyboardLookTest, OppositeArrowsCancelAndAPausedGameDoesNotTurn) {
    KeyboardLookSource look(input, time);
    input.ReportKey(Key::LeftArrow, true);
    input.ReportKey(Key::RightArrow, true);
    EXPECT_EQ(Frame(look), glm::vec2(0.0f));
    // Only the right arrow is still held, so the next zero comes from the time scale and not from
    // cancelling.
    input.ReportKey(Key::LeftArrow, false);
    time.SetTimeScale(0.0);
    EXPECT_EQ(Frame(look), glm::vec2(0.0f));
    time.SetTimeScale(1.0);
    EXPECT_GT(Frame(look).x, 0.0f);
}

TEST_F(KeyboardLookTest, BadRatesAreRefusedAndTheOldOnesKept) {
    KeyboardLookSource look(input, time);
    EXPECT_FALSE(look.SetRates(-1.0f, 10.0f));
    // One bad rate refuses the pair: the valid 10 must not be taken over either.
    EXPECT_FALSE(look.SetRates(10.0f, std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(look.turnDegreesPerSecond(), KeyboardLookSource::kDefaultTurnDegreesPerSecond);
    EXPECT_EQ(look.pitchDegreesPerSecond(), KeyboardLookSource::kDefaultPitchDegreesPerSecond);
}

TEST_F(KeyboardLookTest, TheMouseAlongsideAddsItsMotionToTheKeys) {
    auto mouse = std::make_shared<engine::MouseLookSource>(input, 1.0f);
    KeyboardLookSource look(input, time, mouse);
    ASSERT_TRUE(look.SetRates(10.0f, 10.0f));
    input.ReportMouseMove({100.0f, 100.0f});
    Frame(look);  // the mouse notes where it starts
    input.ReportMouseMove({105.0f, 98.0f});
    input.ReportKey(Key::RightArrow, true);
    const glm::vec2 both = Frame(look);
    // 5 pixels at a factor of 1 from the mouse, plus 10 * 0.1 = 1 from the key.
    EXPECT_NEAR(both.x, 5.0f + 1.0f, 1e-4f);
    EXPECT_NEAR(both.y, -2.0f, 1e-4f);
}

}  // namespace
