/*
 * Stores one yes-or-no answer as two TCF preferences and reads them back to decide on personalised
 * ads.
 */
#include "platform/consent/TcfConsentStore.h"

#include "engine/prefs/PreferenceStore.h"

namespace platform::consent {

bool TcfConsentStore::HasAnswer() const {
    // Both keys are needed, so a half-written answer counts as none.
    return m_Prefs.HasKey(kGdprAppliesKey) && m_Prefs.HasKey(kPurposeConsentsKey);
}

void TcfConsentStore::StoreAnswer(bool gdprApplies, bool personalisedAds) {
    m_Prefs.SetInt(kGdprAppliesKey, gdprApplies ? 1 : 0);
    // One character per purpose, all alike: consent gives "1111111111" and refusal "0000000000".
    m_Prefs.SetString(kPurposeConsentsKey, std::string(kPurposeCount, personalisedAds ? '1' : '0'));
}

bool TcfConsentStore::MayPersonalize() const {
    if (m_Prefs.GetInt(kGdprAppliesKey, 0) != 1) return true;
    const std::string purposes = m_Prefs.GetString(kPurposeConsentsKey);
    auto consented = [&](int purpose) {
        // Purposes count from 1 and the string from 0, so purpose 3 is purposes[2]. A string too
        // short to hold a purpose counts as no consent to it.
        return static_cast<int>(purposes.size()) >= purpose && purposes[purpose - 1] == '1';
    };
    return consented(1) && consented(3) && consented(4);
}

}  // namespace platform::consent
