#pragma once

#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Spatialization.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

// Plays clips from its game object: one clip with Play (music, a loop, a long effect) and any number of
// one-shots over it. Volume and mute apply at once to whatever it is playing, and with a spatial blend above
// 0 it fades with its distance from the listener. Disabling or destroying it stops its sound.
class AudioSource : public Component {
public:
    AudioSource() = default;

    const AudioClipPtr& clip() const { return m_Clip; }
    // A different clip stops the one playing.
    void SetClip(AudioClipPtr clip);
    float volume() const { return m_Volume; }
    // Clamped to [0, 1].
    void SetVolume(float volume);
    bool mute() const { return m_Mute; }
    void SetMute(bool mute);
    bool loop() const { return m_Loop; }
    void SetLoop(bool loop);
    // Plays the clip whenever the source becomes enabled.
    bool playOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { m_PlayOnAwake = playOnAwake; }

    const Spatialization& spatialization() const { return m_Spatialization; }
    float spatialBlend() const { return m_Spatialization.spatialBlend; }
    // Clamped to [0, 1].
    void SetSpatialBlend(float blend);
    float minDistance() const { return m_Spatialization.minDistance; }
    // At least 0; the maximum distance grows with it if it has to.
    void SetMinDistance(float distance);
    float maxDistance() const { return m_Spatialization.maxDistance; }
    // At least the minimum distance.
    void SetMaxDistance(float distance);
    AudioRolloffMode rolloffMode() const { return m_Spatialization.rolloff; }
    void SetRolloffMode(AudioRolloffMode rolloff);

    // Plays the clip from its start, ending what it played before; a paused source resumes its one-shots.
    void Play();
    // Stops everything the source plays, one-shots included.
    void Stop();
    // Holds everything the source plays where it is, until UnPause.
    void Pause();
    void UnPause();
    // Plays a clip once over whatever plays, its volume scaled by `volumeScale`.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);

    // The clip started with Play is sounding (not paused, not ended); one-shots do not count.
    bool isPlaying() const;
    // Seconds into the clip started with Play.
    double time() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    bool IsNumber(float value, std::string_view setting) const;
    void Warn(std::string_view problem) const;
    void RefreshGain();

    AudioSystem* m_System = nullptr;  // the system it is registered with, while enabled
    VoiceGroup m_Group = 0;
    VoiceId m_Voice = 0;  // the clip started with Play
    AudioClipPtr m_Clip;
    float m_Volume = 1.0f;
    bool m_Mute = false;
    bool m_Loop = false;
    bool m_PlayOnAwake = true;
    Spatialization m_Spatialization;
};

}  // namespace engine
