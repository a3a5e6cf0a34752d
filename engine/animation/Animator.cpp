/*
 * Keeps named floats, pending triggers and a state name per layer in three independent containers.
 * Setting a trigger inserts its name and consuming it erases the name, so presence in the set is
 * the whole state of a trigger.
 */
#include "engine/animation/Animator.h"

namespace engine {

void Animator::SetFloat(std::string_view name, float value) {
    // The map's transparent comparison finds a string_view directly; a string is built only when
    // the name is new.
    auto found = m_Floats.find(name);
    if (found == m_Floats.end()) {
        m_Floats.emplace(std::string(name), value);
    } else {
        found->second = value;
    }
}

float Animator::GetFloat(std::string_view name) const {
    auto found = m_Floats.find(name);
    return found == m_Floats.end() ? 0.0f : found->second;
}

void Animator::SetTrigger(std::string_view name) {
    if (!IsTriggerSet(name)) m_Triggers.emplace(name);
}

void Animator::ResetTrigger(std::string_view name) {
    auto found = m_Triggers.find(name);
    if (found != m_Triggers.end()) m_Triggers.erase(found);
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return m_Triggers.find(name) != m_Triggers.end();
}

bool Animator::ConsumeTrigger(std::string_view name) {
    auto found = m_Triggers.find(name);
    if (found == m_Triggers.end()) return false;
    m_Triggers.erase(found);
    return true;
}

const std::string& Animator::GetCurrentStateName(int layer) const {
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const std::string none;
    auto found = m_States.find(layer);
    return found == m_States.end() ? none : found->second;
}

void Animator::SetCurrentState(int layer, std::string_view name) {
    m_States[layer] = std::string(name);
}

}  // namespace engine
