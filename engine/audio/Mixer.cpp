/*
 * Mixes a fixed set of voice slots into interleaved stereo blocks, with one mutex shared by the
 * control calls and Mix. Control calls set targets and flags; Render moves each voice's gain and
 * fade towards them frame by frame, so a level change is a ramp and not a jump. A voice becomes
 * Finished during a mix, when it runs out or has faded after a stop, and its clip is let go later,
 * by ReleaseFinished or when ClaimSlot reuses the slot. Mix applies master gain and soft clipping
 * to the sum.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SoftClip.h"

namespace engine {

namespace {

constexpr float kRampStep = 1.0f / Mixer::kFadeFrames;
// Below this (-100 dB) a voice's contribution counts as silence.
constexpr float kAudibleLevel = 1e-5f;

// With step 0.1, a value of 0.2 goes to 0.3 on its way to 1, and 0.95 lands on 1 without
// overshoot.
float Approach(float value, float target, float step) {
    return value + std::clamp(target - value, -step, step);
}

// NaN, infinite and negative gains become silence. A NaN let in would stay in the ramped gain and
// spoil each sample it multiplies. There is no upper limit.
float ValidGain(float gain) {
    return std::isfinite(gain) && gain > 0.0f ? gain : 0.0f;
}

}  // namespace

// Id 0 matches nothing, so callers may pass it for no voice. A stopping voice is still found until
// its fade ends; a finished one is not.
template <class Voices>
auto* Mixer::FindIn(Voices& voices, VoiceId id) {
    using Found = decltype(&voices.front());  // const when searching a const mixer
    for (auto& voice : voices) {
        if (id != 0 && voice.id == id && voice.phase == Phase::Sounding) return Found{&voice};
    }
    return Found{nullptr};
}

Mixer::Voice* Mixer::Find(VoiceId id) {
    return FindIn(m_Voices, id);
}

const Mixer::Voice* Mixer::Find(VoiceId id) const {
    return FindIn(m_Voices, id);
}

VoiceId Mixer::Start(const VoiceStart& start) {
    if (start.clip == nullptr && start.stream == nullptr) return 0;
    Held released;  // freed after the lock is let go, so a mix never waits on it
    std::lock_guard lock(m_Mutex);
    StealQuietestIfFull();
    Voice& voice = ClaimSlot(released);
    voice.phase = Phase::Sounding;
    voice.clip = start.clip;
    voice.stream = start.clip == nullptr ? start.stream : nullptr;
    // A raw pointer into the clip's samples, valid because voice.clip keeps the clip alive while
    // the slot plays it.
    voice.samples = start.clip != nullptr ? start.clip->samples().data() : nullptr;
    voice.frameCount = start.clip != nullptr ? start.clip->frameCount() : 0;
    voice.channels = start.clip != nullptr ? start.clip->channels() : 2;
    voice.position = 0;
    voice.id = m_NextId++;
    voice.group = start.group;
    voice.volumeScale = ValidGain(start.volumeScale);
    voice.targetGain = voice.volumeScale * ValidGain(start.groupGain);
    voice.gain = voice.targetGain;  // a clip starts at its own level: its first samples are its attack
    voice.fade = 1.0f;
    voice.loop = start.loop;
    voice.paused = false;
    voice.stopping = false;
    return voice.id;
}

void Mixer::StealQuietestIfFull() {
    Voice* quietest = nullptr;
    int claimed = 0;
    for (Voice& voice : m_Voices) {
        if (voice.phase != Phase::Sounding || voice.stopping) continue;
        ++claimed;
        // Ids grow with age, so the smaller id is the older voice.
        if (quietest == nullptr || voice.targetGain < quietest->targetGain ||
            (voice.targetGain == quietest->targetGain && voice.id < quietest->id)) {
            quietest = &voice;
        }
    }
    if (claimed >= kMaxVoices) quietest->stopping = true;
}

Mixer::Voice& Mixer::ClaimSlot(Held& released) {
    for (Voice& voice : m_Voices) {
        if (voice.phase != Phase::Sounding) {
            // A finished slot may still hold its clip, which moves out so that the caller can free
            // it after unlocking.
            released = {std::move(voice.clip), std::move(voice.stream)};
            return voice;
        }
    }
    // Every slot is busy with voices still fading out: cut the faintest short.
    Voice* faintest = &m_Voices.front();
    for (Voice& voice : m_Voices) {
        // A stopping voice beats one that is not stopping. Between two stopping ones the present
        // amplitude decides: 0.8 * 0.1 = 0.08 is cut before 0.2 * 0.9 = 0.18.
        if (voice.stopping &&
            (!faintest->stopping || voice.gain * voice.fade < faintest->gain * faintest->fade)) {
            faintest = &voice;
        }
    }
    released = {std::move(faintest->clip), std::move(faintest->stream)};
    return *faintest;
}

void Mixer::Stop(VoiceId id) {
    std::lock_guard lock(m_Mutex);
    if (Voice* voice = Find(id)) voice->stopping = true;
}

void Mixer::SetLoop(VoiceId id, bool loop) {
    std::lock_guard lock(m_Mutex);
    if (Voice* voice = Find(id)) voice->loop = loop;
}

bool Mixer::IsPlaying(VoiceId id) const {
    std::lock_guard lock(m_Mutex);
    const Voice* voice = Find(id);
    // A stopping voice counts as not playing, though its fade may still be heard.
    return voice != nullptr && !voice->stopping && !voice->paused;
}

double Mixer::Time(VoiceId id) const {
    std::lock_guard lock(m_Mutex);
    const Voice* voice = Find(id);
    return voice == nullptr ? 0.0 : static_cast<double>(voice->position) / AudioClip::kSampleRate;
}

void Mixer::SetGroupGain(VoiceGroup group, float gain) {
    std::lock_guard lock(m_Mutex);
    for (Voice& voice : m_Voices) {
        if (voice.phase == Phase::Sounding && voice.group == group) {
            // volumeScale is kept apart so that each new group gain still respects it: a one-shot
            // at 0.5 under a group gain of 0.8 aims for 0.4.
            voice.targetGain = voice.volumeScale * ValidGain(gain);
        }
    }
}

void Mixer::SetGroupPaused(VoiceGroup group, bool paused) {
    std::lock_guard lock(m_Mutex);
    for (Voice& voice : m_Voices) {
        // Only voices sounding now get the flag; one started in the group later begins unpaused.
        if (voice.phase == Phase::Sounding && voice.group == group) voice.paused = paused;
    }
}

void Mixer::StopGroup(VoiceGroup group) {
    std::lock_guard lock(m_Mutex);
    for (Voice& voice : m_Voices) {
        if (voice.phase == Phase::Sounding && voice.group == group) voice.stopping = true;
    }
}

void Mixer::SetMasterVolume(float volume) {
    std::lock_guard lock(m_Mutex);
    m_MasterVolume = ValidGain(volume);
}

float Mixer::masterVolume() const {
    std::lock_guard lock(m_Mutex);
    return m_MasterVolume;
}

void Mixer::SetPaused(bool paused) {
    std::lock_guard lock(m_Mutex);
    m_Paused = paused;
}

bool Mixer::isPaused() const {
    std::lock_guard lock(m_Mutex);
    return m_Paused;
}

int Mixer::ActiveVoiceCount() const {
    std::lock_guard lock(m_Mutex);
    return static_cast<int>(std::count_if(m_Voices.begin(), m_Voices.end(), [](const Voice& voice) {
        return voice.phase == Phase::Sounding && !voice.stopping;
    }));
}

void Mixer::ReleaseFinished() {
    ReleasedClips released;  // destroyed after the lock is let go
    std::lock_guard lock(m_Mutex);
    for (std::size_t i = 0; i < m_Voices.size(); ++i) {
        Voice& voice = m_Voices[i];
        if (voice.phase != Phase::Finished) continue;
        released[i] = {std::move(voice.clip), std::move(voice.stream)};
        voice = Voice{};
    }
}

bool Mixer::Mix(std::span<float> out, MixObserver* observer) {
    std::fill(out.begin(), out.end(), 0.0f);
    std::lock_guard lock(m_Mutex);
    bool anySounding = false;
    for (Voice& voice : m_Voices) {
        if (voice.phase != Phase::Sounding) continue;
        anySounding = true;
        // The observer runs with the lock held, so a slow one holds up the control calls.
        if (Render(voice, out) && observer != nullptr)
            observer->OnClipSounded(voice.clip != nullptr ? voice.clip->name() : voice.stream->name());
    }
    // Silence at a settled master volume stays silence: the block is already zeros.
    if (!anySounding && m_MasterGain == m_MasterVolume) return false;
    for (float& sample : out) {
        m_MasterGain = Approach(m_MasterGain, m_MasterVolume, kRampStep / 2.0f);  // two samples a frame
        sample = SoftClip(sample * m_MasterGain, kSoftClipKnee);
    }
    return true;
}

bool Mixer::NextFrame(Voice& voice, std::size_t& streamFrames, float& left, float& right) {
    if (voice.stream != nullptr) {
        // A stream that has run dry but not ended leaves the rest of the block silent and keeps
        // its voice.
        if (streamFrames >= voice.stream->Available()) {
            if (voice.stream->ended()) voice.phase = Phase::Finished;
            return false;
        }
        voice.stream->FrameAt(streamFrames++, left, right);
        return true;
    }
    if (voice.position >= voice.frameCount) {
        if (!voice.loop || voice.frameCount == 0) {
            voice.phase = Phase::Finished;
            return false;
        }
        voice.position = 0;
    }
    const float* at = voice.samples + voice.position * static_cast<std::size_t>(voice.channels);
    left = at[0];
    right = voice.channels == 2 ? at[1] : at[0];
    return true;
}

bool Mixer::Render(Voice& voice, std::span<float> out) {
    const bool silencing = voice.stopping || voice.paused || m_Paused;
    const float fadeTarget = silencing ? 0.0f : 1.0f;
    float loudest = 0.0f;
    std::size_t streamFrames = 0;  // read from the stream in this block, let go of at its end
    const std::size_t frames = out.size() / 2;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // Checked before a frame is taken, so a paused voice does not advance once silent. The
        // exact comparison works because Approach lands on 0 itself: value + (0 - value).
        if (silencing && voice.fade == 0.0f) {
            // Faded out: a stopped voice ends, a paused one holds its place.
            if (voice.stopping) voice.phase = Phase::Finished;
            break;
        }
        float left = 0.0f;
        float right = 0.0f;
        if (!NextFrame(voice, streamFrames, left, right)) break;
        voice.gain = Approach(voice.gain, voice.targetGain, kRampStep);
        voice.fade = Approach(voice.fade, fadeTarget, kRampStep);
        const float amplitude = voice.gain * voice.fade;
        left *= amplitude;
        right *= amplitude;
        out[2 * frame] += left;
        out[2 * frame + 1] += right;
        loudest = std::max({loudest, std::fabs(left), std::fabs(right)});
        ++voice.position;
    }
    // FrameAt counts from a read position that stays put during the block, so the frames are
    // consumed in one go here.
    if (voice.stream != nullptr) voice.stream->Consume(streamFrames);
    // Judged per voice before the master gain, so a clip counts as sounded even at master volume
    // 0.
    return loudest > kAudibleLevel;
}

}  // namespace engine
