#include "engine/loop/Engine.h"
#include "sdk/core/utils/Utils.h"

namespace VelmoraSDKSlim {

void Utils::MuteAllAudioSources() {
    m_AudioSources.clear();
    for (engine::AudioSource* source :
         engine::Engine::Get().scenes().FindObjectsOfType<engine::AudioSource>()) {
        if (!source->isPlaying() || source->mute()) continue;
        m_AudioSources.emplace_back(source);
        source->SetMute(true);
    }
}

void Utils::UnMuteAllAudioSources() {
    // The list stays: unmuting again gives the same sources their sound back again.
    for (const engine::Ref<engine::AudioSource>& source : m_AudioSources) {
        if (source) source->SetMute(false);
    }
}

}  // namespace VelmoraSDKSlim
