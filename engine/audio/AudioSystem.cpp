/*
 * Tracks the enabled sources and listeners and the point sounds, and turns their volumes and
 * positions into group gains in the mixer. Each frame, Update sets the gains, lets the output run,
 * then frees the clips of ended voices. Sources and point sounds get voice groups of their own
 * from one counter, so a gain or stop reaches just their voices. Components register on enable and
 * unregister on disable, and the destructor detaches those still registered.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cassert>
#include <string>

#include <glm/geometric.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Logger.h"

namespace engine {

namespace {
AudioSystem* s_Current = nullptr;
}

AudioSystem::AudioSystem(Logger& log, AudioOutputMode mode) : m_Log(log) {
    assert(s_Current == nullptr && "only one audio system runs at a time");
    s_Current = this;
    if (mode == AudioOutputMode::Device) {
        std::string failure;
        m_Output = SdlAudioOutput::Open(m_Mixer, failure);
        if (m_Output == nullptr)
            m_Log.Warning("Audio: no sound device opened (" + failure + "); mixing silently");
    }
    // Reached in silent mode and also when the device failed to open, so there is an output either
    // way.
    if (m_Output == nullptr) {
        auto silent = std::make_unique<NullAudioOutput>(m_Mixer);
        m_NullOutput = silent.get();
        m_Output = std::move(silent);
    }
}

AudioSystem::~AudioSystem() {
    // Components that outlive the system stay silent rather than reach it.
    for (AudioSource* source : m_Sources) {
        source->m_System = nullptr;
        source->m_Group = 0;
        source->m_Voice = 0;
    }
    for (AudioListener* listener : m_Listeners)
        listener->m_System = nullptr;
    m_Output.reset();
    s_Current = nullptr;
}

AudioSystem* AudioSystem::Current() {
    return s_Current;
}

void AudioSystem::Update(double unscaledDeltaSeconds) {
    // Recomputed each frame because source and listener positions may have changed since the last
    // one.
    for (const AudioSource* source : m_Sources)
        RefreshGain(*source);
    FollowPointVoices();
    m_Output->Update(unscaledDeltaSeconds);
    m_Mixer.ReleaseFinished();
}

VoiceId AudioSystem::PlayClipAtPoint(AudioClipPtr clip, const glm::vec3& position, float volume,
                                     Spatialization spatialization) {
    if (clip == nullptr) {
        m_Log.Warning("Audio: PlayClipAtPoint was given no clip");
        return 0;
    }
    const VoiceGroup group = m_NextGroup++;
    // The gain is worked out before the start because a voice begins at its target gain, with no
    // ramp.
    const float gain = volume * SpatialGain(spatialization, glm::distance(ListenerPosition(), position));
    const VoiceId voice = m_Mixer.Start({.clip = std::move(clip), .group = group, .groupGain = gain});
    m_PointVoices.push_back({voice, group, position, volume, spatialization});
    return voice;
}

void AudioSystem::FollowPointVoices() {
    // IsPlaying ignores the mixer's overall pause, so point sounds survive it; ended, stopped and
    // stolen ones drop out here.
    std::erase_if(m_PointVoices, [this](const PointVoice& point) { return !m_Mixer.IsPlaying(point.voice); });
    const glm::vec3 listener = ListenerPosition();
    for (const PointVoice& point : m_PointVoices) {
        const float distance = glm::distance(listener, point.position);
        m_Mixer.SetGroupGain(point.group, point.volume * SpatialGain(point.spatialization, distance));
    }
}

const AudioListener* AudioSystem::activeListener() const {
    return m_Listeners.empty() ? nullptr : m_Listeners.back();
}

glm::vec3 AudioSystem::ListenerPosition() const {
    const AudioListener* listener = activeListener();
    return listener == nullptr ? glm::vec3(0.0f) : listener->transform().position();
}

VoiceGroup AudioSystem::Register(AudioSource& source) {
    m_Sources.push_back(&source);
    // A source enabled again gets a fresh number, so its new gain does not touch voices still
    // fading out from before.
    return m_NextGroup++;
}

void AudioSystem::Unregister(AudioSource& source) {
    m_Mixer.StopGroup(source.m_Group);
    std::erase(m_Sources, &source);
}

void AudioSystem::Register(AudioListener& listener) {
    if (!m_Listeners.empty()) {
        m_Log.Warning("Audio: more than one listener is enabled; '" + listener.gameObject().name() +
                      "', the last one enabled, is heard");
    }
    m_Listeners.push_back(&listener);
}

void AudioSystem::Unregister(AudioListener& listener) {
    // Removing the last one hands hearing back to the one enabled before it: with A then B,
    // disabling B makes A heard.
    std::erase(m_Listeners, &listener);
}

float AudioSystem::GainOf(const AudioSource& source) const {
    // Mute only zeroes the gain; the voices keep advancing, so unmuting picks up where the clip
    // has got to.
    if (source.mute()) return 0.0f;
    const Spatialization& spatialization = source.spatialization();
    if (spatialization.spatialBlend <= 0.0f) return source.volume();
    const float distance = glm::distance(ListenerPosition(), source.transform().position());
    return source.volume() * SpatialGain(spatialization, distance);
}

void AudioSystem::RefreshGain(const AudioSource& source) {
    m_Mixer.SetGroupGain(source.m_Group, GainOf(source));
}

}  // namespace engine
