#include "engine/audio/SdlAudioOutput.h"

#include <span>

namespace engine {

namespace {
// 512 frames is about 11 ms at 48 kHz: short enough for a click to follow the tap, long enough not to starve.
constexpr Uint16 kDeviceBlockFrames = 512;
}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(Mixer& mixer, std::string& failure) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure = SDL_GetError();
        return nullptr;
    }
    // Opened paused; the output object exists before the first callback can reach it.
    auto output = std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(mixer, 0));
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kDeviceBlockFrames;
    wanted.callback = &SdlAudioOutput::FillBlock;
    wanted.userdata = output.get();
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the device really plays.
    output->m_Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (output->m_Device == 0) {
        failure = SDL_GetError();
        return nullptr;  // the destructor lets go of the audio subsystem
    }
    SDL_PauseAudioDevice(output->m_Device, 0);
    return output;
}

SdlAudioOutput::SdlAudioOutput(Mixer& mixer, SDL_AudioDeviceID device) : m_Mixer(mixer), m_Device(device) {}

SdlAudioOutput::~SdlAudioOutput() {
    // Closing waits for a callback in progress, so the mixer is not touched afterwards.
    if (m_Device != 0) SDL_CloseAudioDevice(m_Device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioOutput::Describe() const {
    const char* driver = SDL_GetCurrentAudioDriver();
    return std::string("sound device (") + (driver != nullptr ? driver : "unknown driver") + ")";
}

void SDLCALL SdlAudioOutput::FillBlock(void* self, Uint8* stream, int byteCount) {
    auto& output = *static_cast<SdlAudioOutput*>(self);
    const std::span<float> samples(reinterpret_cast<float*>(stream),
                                   static_cast<std::size_t>(byteCount) / sizeof(float));
    output.m_Mixer.Mix(samples);
}

}  // namespace engine
