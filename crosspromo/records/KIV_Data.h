#pragma once

#include "crosspromo/records/AppsList.h"
#include "crosspromo/records/CreativeGroup.h"
#include "crosspromo/records/RemoteSettings_KIV.h"

namespace kiv {

// The four files of the start-up chain together: what the local settings file stores.
struct KIV_Data {
    RemoteSettings_KIV remoteSettings_KIV;
    AppsList appsList;
    CreativeGroup creativeGroup;
    CreativeGroup moreGamesGroup;

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("remoteSettings_KIV", remoteSettings_KIV);
        visitor("appsList", appsList);
        visitor("creativeGroup", creativeGroup);
        visitor("moreGamesGroup", moreGamesGroup);
    }

    bool operator==(const KIV_Data&) const = default;
};

}  // namespace kiv
