#include "app/runtime/ContentServer.h"

#include "crosspromo/service/KIV_Settings_Data.h"

namespace app {

void UseContentServer(const std::optional<std::string>& url) {
    if (!url) return;
    // The asset is cached for the run, so the service reads the new base URL whenever it starts.
    if (kiv::KIV_Settings_Data* settings = kiv::KIV_Settings_Data::Instance()) settings->domainURL = *url;
}

}  // namespace app
