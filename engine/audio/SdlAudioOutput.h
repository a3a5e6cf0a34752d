#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Mixer.h"

namespace engine {

// Plays the mix on the default sound device. SDL's audio thread calls back for every block it needs and
// pulls it straight from the mixer.
class SdlAudioOutput final : public AudioOutput {
public:
    // Null, with the reason in `failure`, when no device opens (no sound server or card, a headless machine).
    static std::unique_ptr<SdlAudioOutput> Open(Mixer& mixer, std::string& failure);

    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // The device pulls on its own thread; nothing to do on the frame.
    void Update(double /*unscaledDeltaSeconds*/) override {}
    std::string Describe() const override;

private:
    SdlAudioOutput(Mixer& mixer, SDL_AudioDeviceID device);

    static void SDLCALL FillBlock(void* self, Uint8* stream, int byteCount);

    Mixer& m_Mixer;
    SDL_AudioDeviceID m_Device;
};

}  // namespace engine
