#pragma once

#include <gtest/gtest.h>

#include "engine/log/Logger.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenSystem.h"
#include "tests/support/LogCapture.h"

namespace tween_test {

// A tween system on a clock of its own, stepped by hand through the phases a frame runs tweens in. Frames
// longer than a third of a second advance game time by a third only, so tests step in shorter frames.
class TweenTest : public testing::Test {
protected:
    engine::Time time;
    engine::Logger logger;
    testing_support::LogCapture logs{logger};
    engine::TweenSystem tweens{time, logger};

    void Frame(double seconds) {
        time.BeginFrame(seconds);
        tweens.Update(engine::UpdateType::Normal);
        tweens.Update(engine::UpdateType::Late);
    }
    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i)
            Frame(seconds);
    }

    // A linear tween of `value` to `end`.
    engine::TweenHandle Tween(float& value, float end, double duration) {
        return tweens
            .To<float>([&value] { return value; }, [&value](const float& now) { value = now; }, end, duration)
            .SetEase(engine::Ease::Linear);
    }
};

}  // namespace tween_test
