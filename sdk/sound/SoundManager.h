#pragma once

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "sdk/core/singleton/Singleton.h"
#include "sdk/core/singleton/eExecutionOrder.h"

namespace VelmoraSDKSlim {

class SoundManager;

namespace SoundManagerV1 {

// The game's music and sound effects, through three sources that follow the player's stored mute settings:
// music, gameplay effects and interface sounds.
class SoundManagerBase : public Singleton<SoundManager> {
public:
    static constexpr int ExecutionOrder = eExecutionOrderBase::SoundManager;

    // Scene data.
    engine::Ref<engine::AudioSource> MusicSource;
    engine::Ref<engine::AudioSource> SFXGameAudioSource;
    engine::Ref<engine::AudioSource> SFXUIAudioSource;
    engine::AudioClipPtr UIClickSFX;
    engine::AudioClipPtr popUpEnable;
    engine::AudioClipPtr popUpDisable;

    // The stored settings only; writing them does not touch the sources until the next Set...Mute.
    bool IsMusicMuted() const;
    void SetIsMusicMuted(bool value);
    bool IsSFXMuted() const;
    void SetIsSFXMuted(bool value);

    virtual void OnGameReset() {}
    virtual void PlayUIClickSound();
    virtual void PlayPopUpEnable();
    virtual void PlayPopUpDisable();
    // The one entry for gameplay sounds: plays once on the effects source, at a volume scale of 0 to 1.
    virtual void PlaySFX(const engine::AudioClipPtr& i_AudioClip, float i_VolumeScale);
    virtual void PlayClipAtPoint(const engine::AudioClipPtr& i_AudioClip, const glm::vec3& pos);
    virtual void PlayMusic(const engine::AudioClipPtr& i_AudioClip);
    virtual void PlayMusic();
    virtual void ToggleMusicMute();
    virtual void SetMusicMute(bool i_IsMute);
    virtual void ToggleSFXMute();
    virtual void SetSFXMute(bool i_IsMute);

    void UpdateAudioSourcesMuteState();

protected:
    SoundManagerBase() = default;

    void OnAwakeEvent() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayOnUISource(const engine::AudioClipPtr& clip);
};

}  // namespace SoundManagerV1

class SoundManager : public SoundManagerV1::SoundManagerBase {};

}  // namespace VelmoraSDKSlim
