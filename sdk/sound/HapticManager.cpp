/*
 * Plays haptic patterns through the platform client when the game's switch and the player's
 * vibration setting both allow it. The short Haptic overload settles the pattern and flags, then
 * the long one checks permission and plays; a missing client means no effect.
 */
#include "sdk/sound/HapticManager.h"

#include "engine/loop/Engine.h"
#include "platform/haptics/HapticsClient.h"
#include "sdk/core/managers/Managers.h"
#include "sdk/core/storage/StorageManager.h"

namespace VelmoraSDKSlim {

namespace {
constexpr int kNoController = -1;

platform::HapticsClient* Client() {
    return engine::Engine::Get().services().Get<platform::HapticsClient>();
}

bool HapticsAllowed() {
    if (Managers::IsInstanceNull() || !Managers::Instance().IsHapticEnabled) return false;
    return StorageManager::Instance().IsVibrationOn();
}
}  // namespace

void HapticManager::Haptic(HapticTypes i_Haptic) {
    // A number cast to HapticTypes that matches no enumerator has an empty name, and Success is
    // played in its place.
    const bool known = !engine::EnumName(i_Haptic).empty();
    Haptic(known ? i_Haptic : HapticTypes::Success, false, true);
}

void HapticManager::Haptic(HapticTypes i_Haptic, bool defaultToRegularVibrate,
                           bool allowVibrationOnLegacyDevices) {
    if (!HapticsAllowed()) return;
    if (platform::HapticsClient* client = Client()) {
        // The cast keeps the number, so HapticTypes and HapticPattern have to agree value for
        // value.
        client->Play(static_cast<platform::HapticPattern>(i_Haptic), defaultToRegularVibrate,
                     allowVibrationOnLegacyDevices, kNoController);
    }
}

void HapticManager::DummyFunction() {
    if (platform::HapticsClient* client = Client()) client->Vibrate();
}

}  // namespace VelmoraSDKSlim
