#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"

namespace engine {

using VoiceId = std::uint64_t;     // 0 names no voice; later voices have larger ids
using VoiceGroup = std::uint64_t;  // the voices of one source share a group; 0 is no group

// Told during a mix which clips (or streams, by name) made sound in it.
class MixObserver {
public:
    virtual ~MixObserver() = default;
    virtual void OnClipSounded(std::string_view name) = 0;
};

// A voice plays a clip, or else a stream, which it reads as it is written and which ends it once marked ended
// and read out; a stream that runs dry meanwhile sounds silence. Looping applies to clips only.
struct VoiceStart {
    AudioClipPtr clip{};
    VoiceGroup group = 0;
    float groupGain = 1.0f;    // the group's gain now: its source's volume, mute and distance
    float volumeScale = 1.0f;  // the voice's own scale (a one-shot's), fixed for its life
    bool loop = false;
    std::shared_ptr<AudioStream> stream{};
};

// Sums the playing voices into interleaved stereo at the clip rate. The main thread starts and steers voices
// while the output pulls mixed blocks, possibly from its own thread; one mutex, held for the length of one
// call, guards both. Mixing neither allocates nor frees: a finished voice keeps its clip until the main
// thread calls `ReleaseFinished`.
class Mixer {
public:
    static constexpr int kMaxVoices = 32;
    // A stopped, stolen or paused voice fades over this many frames (5 ms) rather than cutting off with a
    // click; gain changes ramp at the same pace.
    static constexpr int kFadeFrames = 240;
    // The output level above which the sum is bent toward full scale.
    static constexpr float kSoftClipKnee = 0.8f;

    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Returns 0 without a clip or stream. When all voices are busy the quietest stops for the new one (the
    // oldest of equally quiet ones).
    VoiceId Start(const VoiceStart& start);
    void Stop(VoiceId voice);
    void SetLoop(VoiceId voice, bool loop);
    // Sounding, neither paused nor stopped.
    bool IsPlaying(VoiceId voice) const;
    // Seconds into its clip; 0 once the voice has ended.
    double Time(VoiceId voice) const;

    void SetGroupGain(VoiceGroup group, float gain);
    void SetGroupPaused(VoiceGroup group, bool paused);
    void StopGroup(VoiceGroup group);

    void SetMasterVolume(float volume);
    float masterVolume() const;
    // Pausing fades every voice out and holds its place; resuming fades each back in where it was.
    void SetPaused(bool paused);
    bool isPaused() const;

    // Voices playing or paused, not counting those fading out after a stop.
    int ActiveVoiceCount() const;

    // Lets go of the clips of voices that have ended. Main thread only: it may free a clip.
    void ReleaseFinished();

    // Overwrites the buffer with the next frames of the mix (left, right, left, ...). False when that is
    // silence: nothing sounded and the master volume was settled.
    bool Mix(std::span<float> interleavedStereo, MixObserver* observer = nullptr);

private:
    static constexpr int kSlotCount = kMaxVoices + 16;  // room for stolen voices to finish their fade
    // What a voice holds on to; let go of outside the lock, on the main thread.
    struct Held {
        AudioClipPtr clip;
        std::shared_ptr<AudioStream> stream;
    };
    using ReleasedClips = std::array<Held, kSlotCount>;

    enum class Phase { Free, Sounding, Finished };

    struct Voice {
        Phase phase = Phase::Free;
        AudioClipPtr clip;                    // changed only by main-thread calls, so a mix never frees it
        std::shared_ptr<AudioStream> stream;  // likewise
        const float* samples = nullptr;
        std::size_t frameCount = 0;
        int channels = 1;
        std::size_t position = 0;
        VoiceId id = 0;
        VoiceGroup group = 0;
        float volumeScale = 1.0f;
        float targetGain = 0.0f;
        float gain = 0.0f;  // ramps toward targetGain
        float fade = 1.0f;  // 1 while sounding; ramps to 0 to pause or stop
        bool loop = false;
        bool paused = false;
        bool stopping = false;
    };

    template <class Voices>
    static auto* FindIn(Voices& voices, VoiceId id);
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    void StealQuietestIfFull();
    Voice& ClaimSlot(Held& released);
    // Adds the voice into the buffer; true when it was audible.
    bool Render(Voice& voice, std::span<float> interleavedStereo);
    // The voice's next frame, false when it has none now (its clip or stream ended, or the stream ran dry).
    static bool NextFrame(Voice& voice, std::size_t& streamFrames, float& left, float& right);

    mutable std::mutex m_Mutex;
    std::array<Voice, kSlotCount> m_Voices;
    VoiceId m_NextId = 1;
    float m_MasterVolume = 1.0f;
    float m_MasterGain = 1.0f;  // ramps toward m_MasterVolume
    bool m_Paused = false;
};

}  // namespace engine
