/*
 * Backs the remote value holders with the preference store. Reads and writes go straight to the
 * store under Key, with no copy in memory, so a change made there shows at the next Value().
 */
#include "sdk/remote/FirebaseValues.h"

#include "engine/loop/Engine.h"

namespace VelmoraSDKSlim {

namespace {
engine::PreferenceStore& Prefs() {
    return engine::Engine::Get().prefs();
}
}  // namespace

std::string FirebaseStringValue::Value() const {
    return Prefs().GetString(Key, m_DefaultValue);
}

void FirebaseStringValue::SetValue(std::string value) {
    Prefs().SetString(Key, value);
}

int FirebaseIntValue::Value() const {
    return Prefs().GetInt(Key, m_DefaultValue);
}

void FirebaseIntValue::SetValue(int value) {
    Prefs().SetInt(Key, value);
}

float FirebaseFloatValue::Value() const {
    return Prefs().GetFloat(Key, m_DefaultValue);
}

void FirebaseFloatValue::SetValue(float value) {
    Prefs().SetFloat(Key, value);
}

bool FirebaseBoolValue::Value() const {
    // The default takes the same integer form: with no stored key, a default of true is passed as
    // 1 and compares equal.
    return Prefs().GetInt(Key, m_DefaultValue ? 1 : 0) == 1;
}

void FirebaseBoolValue::SetValue(bool value) {
    Prefs().SetInt(Key, value ? 1 : 0);
}

}  // namespace VelmoraSDKSlim
