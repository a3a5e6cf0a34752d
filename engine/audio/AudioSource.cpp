/*
 * Turns a source's settings and play calls into mixer commands. While enabled, it holds the system
 * it registered with, a voice group covering all its sounds, and the id of the voice Play started;
 * one-shots are reached through the group alone. Volume, mute and distance settings end in
 * RefreshGain, which has the system recompute the group's gain. Settings made while disabled are
 * kept for the next sound.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/log/Logger.h"

namespace engine {

void AudioSource::OnEnable() {
    m_System = AudioSystem::Current();
    if (m_System == nullptr) return;
    // Register must come first: Play puts its voice in this group and is refused without m_System.
    m_Group = m_System->Register(*this);
    if (m_PlayOnAwake && m_Clip != nullptr) Play();
}

void AudioSource::OnDisable() {
    // Unregister stops the voices by m_Group, so the fields are cleared only afterwards.
    if (m_System != nullptr) m_System->Unregister(*this);
    m_System = nullptr;
    m_Group = 0;
    m_Voice = 0;
}

void AudioSource::SetClip(AudioClipPtr clip) {
    // Setting the same clip again leaves it playing. A different one stops only the voice Play
    // started, not the one-shots, and does not start by itself.
    if (clip == m_Clip) return;
    if (m_System != nullptr) m_System->mixer().Stop(m_Voice);
    m_Voice = 0;
    m_Clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // std::clamp lets NaN through, since comparisons with NaN are false, so it has to be turned
    // away first.
    if (!IsNumber(volume, "volume")) return;
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    RefreshGain();
}

void AudioSource::SetMute(bool mute) {
    m_Mute = mute;
    RefreshGain();
}

void AudioSource::SetLoop(bool loop) {
    m_Loop = loop;
    if (m_System != nullptr) m_System->mixer().SetLoop(m_Voice, loop);
}

void AudioSource::SetSpatialBlend(float blend) {
    if (!IsNumber(blend, "spatial blend")) return;
    m_Spatialization.spatialBlend = std::clamp(blend, 0.0f, 1.0f);
    RefreshGain();
}

void AudioSource::SetMinDistance(float distance) {
    if (!IsNumber(distance, "minimum distance")) return;
    m_Spatialization.minDistance = std::max(distance, 0.0f);
    // With a range of 1 to 10, a minimum of 20 moves the maximum to 20 as well; lowering the
    // minimum later does not bring 10 back.
    m_Spatialization.maxDistance = std::max(m_Spatialization.maxDistance, m_Spatialization.minDistance);
    RefreshGain();
}

void AudioSource::SetMaxDistance(float distance) {
    if (!IsNumber(distance, "maximum distance")) return;
    m_Spatialization.maxDistance = std::max(distance, m_Spatialization.minDistance);
    RefreshGain();
}

void AudioSource::SetRolloffMode(AudioRolloffMode rolloff) {
    m_Spatialization.rolloff = rolloff;
    RefreshGain();
}

void AudioSource::Play() {
    if (m_System == nullptr) {
        Warn("cannot play while it is disabled");
        return;
    }
    if (m_Clip == nullptr) {
        Warn("has no clip to play");
        return;
    }
    Mixer& mixer = m_System->mixer();
    mixer.Stop(m_Voice);
    mixer.SetGroupPaused(m_Group, false);
    m_Voice =
        mixer.Start({.clip = m_Clip, .group = m_Group, .groupGain = m_System->GainOf(*this), .loop = m_Loop});
}

void AudioSource::Stop() {
    if (m_System != nullptr) m_System->mixer().StopGroup(m_Group);
    m_Voice = 0;
}

void AudioSource::Pause() {
    if (m_System != nullptr) m_System->mixer().SetGroupPaused(m_Group, true);
}

void AudioSource::UnPause() {
    if (m_System != nullptr) m_System->mixer().SetGroupPaused(m_Group, false);
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (m_System == nullptr) {
        Warn("cannot play a one-shot while it is disabled");
        return;
    }
    if (clip == nullptr) {
        Warn("was given no clip for a one-shot");
        return;
    }
    if (!IsNumber(volumeScale, "one-shot volume scale")) return;
    // The voice id is dropped, so isPlaying, time and SetLoop do not see a one-shot. A scale above
    // 1 is kept: without distance fading, volume 0.5 with scale 2 plays at 1.0.
    m_System->mixer().Start({.clip = std::move(clip),
                             .group = m_Group,
                             .groupGain = m_System->GainOf(*this),
                             .volumeScale = std::max(volumeScale, 0.0f)});
}

bool AudioSource::isPlaying() const {
    // m_Voice keeps its id after the clip ends; the mixer then no longer finds it and answers
    // false.
    return m_System != nullptr && m_System->mixer().IsPlaying(m_Voice);
}

double AudioSource::time() const {
    return m_System == nullptr ? 0.0 : m_System->mixer().Time(m_Voice);
}

void AudioSource::RefreshGain() {
    if (m_System != nullptr) m_System->RefreshGain(*this);
}

bool AudioSource::IsNumber(float value, std::string_view setting) const {
    if (!std::isnan(value)) return true;
    Warn("ignored a " + std::string(setting) + " that is not a number");
    return false;
}

void AudioSource::Warn(std::string_view problem) const {
    // A disabled source has no m_System, so its warnings go to the running system's log.
    AudioSystem* system = m_System != nullptr ? m_System : AudioSystem::Current();
    if (system == nullptr) return;  // without a running system there is no sound to get wrong
    system->log().Warning("AudioSource on '" + gameObject().name() + "' " + std::string(problem));
}

}  // namespace engine
