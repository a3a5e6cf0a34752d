/*
 * Keeps the three audio sources in step with the mute settings held in StorageManager and plays
 * clips through them. No copy of the settings is kept here: the getters read the storage on each
 * call, and SetMusicMute and SetSFXMute write it and then push the result to the sources through
 * UpdateAudioSourcesMuteState. Waking makes the same push, so the sources start out with the
 * stored state. A source that the scene leaves unset is skipped.
 */
#include "sdk/sound/SoundManager.h"

#include "engine/events/Event.h"
#include "engine/loop/Engine.h"
#include "sdk/core/gamestate/GameManager.h"
#include "sdk/core/storage/StorageManager.h"

namespace VelmoraSDKSlim::SoundManagerV1 {

namespace {
using GameManagerV1::GameManagerBase;
}

bool SoundManagerBase::IsMusicMuted() const {
    return StorageManager::Instance().IsMusicMuted();
}

void SoundManagerBase::SetIsMusicMuted(bool value) {
    StorageManager::Instance().SetIsMusicMuted(value);
}

bool SoundManagerBase::IsSFXMuted() const {
    return StorageManager::Instance().IsSFXMuted();
}

void SoundManagerBase::SetIsSFXMuted(bool value) {
    StorageManager::Instance().SetIsSFXMuted(value);
}

void SoundManagerBase::OnAwakeEvent() {
    Singleton::OnAwakeEvent();
    UpdateAudioSourcesMuteState();
}

void SoundManagerBase::OnEnable() {
    GameManagerBase::OnGameReset += engine::Bind(this, &SoundManagerBase::OnGameReset);
}

void SoundManagerBase::OnDisable() {
    GameManagerBase::OnGameReset -= engine::Bind(this, &SoundManagerBase::OnGameReset);
}

void SoundManagerBase::UpdateAudioSourcesMuteState() {
    if (MusicSource) MusicSource->SetMute(IsMusicMuted());
    const bool effectsMuted = IsSFXMuted();
    if (SFXGameAudioSource) SFXGameAudioSource->SetMute(effectsMuted);
    if (SFXUIAudioSource) SFXUIAudioSource->SetMute(effectsMuted);
}

void SoundManagerBase::PlayOnUISource(const engine::AudioClipPtr& clip) {
    if (SFXUIAudioSource && clip) SFXUIAudioSource->PlayOneShot(clip);
}

void SoundManagerBase::PlayUIClickSound() {
    PlayOnUISource(UIClickSFX);
}

void SoundManagerBase::PlayPopUpEnable() {
    PlayOnUISource(popUpEnable);
}

void SoundManagerBase::PlayPopUpDisable() {
    PlayOnUISource(popUpDisable);
}

void SoundManagerBase::PlaySFX(const engine::AudioClipPtr& i_AudioClip, float i_VolumeScale) {
    // A muted source still plays, silently: the mute setting lives on the source.
    if (i_VolumeScale <= 0.0f || !i_AudioClip || !SFXGameAudioSource) return;
    SFXGameAudioSource->PlayOneShot(i_AudioClip, i_VolumeScale);
}

void SoundManagerBase::PlayClipAtPoint(const engine::AudioClipPtr& i_AudioClip, const glm::vec3& pos) {
    // This sound goes to the engine's audio and not through one of the three sources, so no
    // source's mute covers it and the setting is checked here.
    if (!i_AudioClip || IsSFXMuted()) return;
    engine::Engine::Get().audio().PlayClipAtPoint(i_AudioClip, pos);
}

void SoundManagerBase::PlayMusic(const engine::AudioClipPtr& i_AudioClip) {
    if (!MusicSource) return;
    // A null clip is not filtered out as it is for effects: it replaces the current clip and Play
    // still follows.
    MusicSource->SetClip(i_AudioClip);
    PlayMusic();
}

void SoundManagerBase::PlayMusic() {
    if (MusicSource) MusicSource->Play();
}

void SoundManagerBase::ToggleMusicMute() {
    SetMusicMute(!IsMusicMuted());
}

void SoundManagerBase::SetMusicMute(bool i_IsMute) {
    // The setting is stored before the refresh because the refresh reads it back from the storage.
    SetIsMusicMuted(i_IsMute);
    UpdateAudioSourcesMuteState();
}

void SoundManagerBase::ToggleSFXMute() {
    SetSFXMute(!IsSFXMuted());
}

void SoundManagerBase::SetSFXMute(bool i_IsMute) {
    SetIsSFXMuted(i_IsMute);
    UpdateAudioSourcesMuteState();
}

}  // namespace VelmoraSDKSlim::SoundManagerV1
