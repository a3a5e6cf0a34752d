#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/services/ServicesContext.h"

namespace platform {

// Stands in for the platform's permission service: which named permissions the user has granted
// ("permissions.granted"), and what a request answers ("permissions.answer": "granted" or "denied").
class PermissionService {
public:
    explicit PermissionService(const ServicesContext& context);

    bool HasUserAuthorizedPermission(std::string_view permission) const;
    void RequestUserPermission(std::string_view permission);

private:
    ServiceRecorder m_Recorder;
    std::set<std::string, std::less<>> m_Granted;
    bool m_GrantsRequests;
};

}  // namespace platform
