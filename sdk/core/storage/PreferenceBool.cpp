/*
 * Maps booleans to stored integers and back; HasKey is asked first, so i_Default applies only when
 * the key is absent.
 */
#include "sdk/core/storage/PreferenceBool.h"

#include "engine/loop/Engine.h"

namespace VelmoraSDKSlim {

bool PreferenceBool::GetBool(std::string_view key, bool i_Default) {
    engine::PreferenceStore& prefs = engine::Engine::Get().prefs();
    if (!prefs.HasKey(key)) return i_Default;
    return prefs.GetInt(key, 0) == 1;
}

void PreferenceBool::SetBool(std::string_view key, bool state) {
    engine::Engine::Get().prefs().SetInt(key, state ? 1 : 0);
}

}  // namespace VelmoraSDKSlim
