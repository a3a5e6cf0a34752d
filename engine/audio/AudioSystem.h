#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Spatialization.h"

namespace engine {

class AudioListener;
class AudioSource;
class Logger;
class NullAudioOutput;

enum class AudioOutputMode {
    Device,  // the default sound device; the silent output when none opens
    Silent,  // the silent output only (tests, servers)
};

// The game's sound: the mixer, its output, and the sources and listener of the running scenes. One runs at a
// time; sources and listeners find it through `Current()`. The frame loop calls `Update` once a frame.
class AudioSystem {
public:
    AudioSystem(Logger& log, AudioOutputMode mode);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The running system, or null when none runs.
    static AudioSystem* Current();

    // Follows the listener and the sources (their positions, volumes, mutes) and feeds the output. Audio runs
    // in real time: give it the frame's unscaled duration.
    void Update(double unscaledDeltaSeconds);

    // A one-off sound at a world position, heard with full distance rolloff from the listener.
    VoiceId PlayClipAtPoint(AudioClipPtr clip, const glm::vec3& position, float volume = 1.0f,
                            Spatialization spatialization = {.spatialBlend = 1.0f});

    void SetMasterVolume(float volume) { m_Mixer.SetMasterVolume(volume); }
    float masterVolume() const { return m_Mixer.masterVolume(); }
    // Pauses and resumes all sound, keeping every voice's place.
    void SetPaused(bool paused) { m_Mixer.SetPaused(paused); }
    bool isPaused() const { return m_Mixer.isPaused(); }

    // The listener heard, the last one enabled; null when there is none.
    const AudioListener* activeListener() const;
    // The world origin without a listener.
    glm::vec3 ListenerPosition() const;

    Mixer& mixer() { return m_Mixer; }
    const AudioOutput& output() const { return *m_Output; }
    // The silent output and what it heard; null when a device plays.
    NullAudioOutput* nullOutput() { return m_NullOutput; }
    Logger& log() { return m_Log; }

private:
    friend class AudioListener;
    friend class AudioSource;

    struct PointVoice {
        VoiceId voice;
        VoiceGroup group;
        glm::vec3 position;
        float volume;
        Spatialization spatialization;
    };

    VoiceGroup Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void Register(AudioListener& listener);
    void Unregister(AudioListener& listener);
    // The gain of a source's voices now: volume, mute and distance.
    float GainOf(const AudioSource& source) const;
    void RefreshGain(const AudioSource& source);
    void FollowPointVoices();

    Logger& m_Log;
    Mixer m_Mixer;  // outlives the output, which may be pulling from it
    std::unique_ptr<AudioOutput> m_Output;
    NullAudioOutput* m_NullOutput = nullptr;  // m_Output, when it is the silent one
    std::vector<AudioSource*> m_Sources;      // enabled sources; each leaves when disabled
    std::vector<AudioListener*> m_Listeners;  // enabled listeners, in the order they were enabled
    std::vector<PointVoice> m_PointVoices;
    VoiceGroup m_NextGroup = 1;
};

}  // namespace engine
