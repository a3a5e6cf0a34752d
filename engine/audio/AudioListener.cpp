/*
 * Joins the audio system running at enable time and leaves that same one, kept in m_System, when
 * disabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioListener::OnEnable() {
    m_System = AudioSystem::Current();
    if (m_System != nullptr) m_System->Register(*this);
}

void AudioListener::OnDisable() {
    if (m_System != nullptr) m_System->Unregister(*this);
    m_System = nullptr;
}

}  // namespace engine
