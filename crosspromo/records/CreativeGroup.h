#pragma once

#include <string>
#include <vector>

namespace kiv {

// The app names a group promotes, per store.
struct CreativeGroup {
    std::vector<std::string> appNames_GP;
    std::vector<std::string> appNames_IOS;

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("appNames_GP", appNames_GP);
        visitor("appNames_IOS", appNames_IOS);
    }

    bool operator==(const CreativeGroup&) const = default;
};

}  // namespace kiv
