#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/loop/Engine.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

// A test world whose engine mixes silently every frame, so a test can observe what was heard.
class AudioWorld {
public:
    TestWorld& world() { return m_World; }
    engine::AudioSystem& audio() { return m_World.engine().audio(); }
    engine::NullAudioOutput& heard() { return *audio().nullOutput(); }

    void Step(int frames = 1) { m_World.Step(frames); }
    // Lets a frame pass, so that ramps and fades settle, then forgets what was heard.
    void Settle() {
        Step();
        heard().ResetObservations();
    }
    // The loudest level heard over the next frame.
    float PeakOfNextFrame() {
        heard().ResetObservations();
        Step();
        return heard().peakLevel();
    }

private:
    TestWorld m_World;
};

}  // namespace testing_support
