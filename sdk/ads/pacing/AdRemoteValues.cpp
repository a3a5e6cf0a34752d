#include "sdk/ads/pacing/AdRemoteValues.h"

#include <charconv>
#include <string>

#include "engine/loop/Engine.h"

namespace VelmoraSDKSlim {

namespace {
// Values are stored as text ("true", "False", "12") or as integers, as the remote config writes them.
std::optional<long long> StoredNumber(const engine::PreferenceStore& prefs, const char* key) {
    if (!prefs.HasKey(key)) return std::nullopt;
    const std::string text = prefs.GetString(key, "");
    if (text.empty()) return prefs.GetInt(key, 0);
    if (text == "true" || text == "True") return 1;
    if (text == "false" || text == "False") return 0;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void ReadBool(const engine::PreferenceStore& prefs, const char* key, bool& value) {
    if (const auto stored = StoredNumber(prefs, key)) value = *stored != 0;
}

void ReadInt(const engine::PreferenceStore& prefs, const char* key, int& value) {
    if (const auto stored = StoredNumber(prefs, key)) value = static_cast<int>(*stored);
}
}  // namespace

AdRemoteValues AdRemoteValues::Read() {
    AdRemoteValues values;
    const engine::PreferenceStore& prefs = engine::Engine::Get().prefs();
    ReadBool(prefs, "IsAdsEnabled", values.IsAdsEnabled);
    ReadBool(prefs, "IsBannerEnabled", values.IsBannerEnabled);
    ReadBool(prefs, "IsInterstitialEnabled", values.IsInterstitialEnabled);
    ReadBool(prefs, "IsRewardVideosEnabled", values.IsRewardVideosEnabled);
    ReadBool(prefs, "InterstitalSessionStartEnabled", values.InterstitalSessionStartEnabled);
    ReadInt(prefs, "InterstitialLevelCompleteCounter", values.InterstitialLevelCompleteCounter);
    ReadInt(prefs, "InterstitialLevelFailedCounter", values.InterstitialLevelFailedCounter);
    ReadInt(prefs, "InterstitialMinLevel", values.InterstitialMinLevel);
    ReadInt(prefs, "RewardVideoCoolDown", values.RewardVideoCoolDown);
    ReadInt(prefs, "InterstitialCoolDown", values.InterstitialCoolDown);
    return values;
}

}  // namespace VelmoraSDKSlim
