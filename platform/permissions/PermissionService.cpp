/*
 * Keeps the set of granted permissions, filled from the settings and extended by requests. One
 * configured answer decides every request, and a grant is visible to the next query at once.
 */
#include "platform/permissions/PermissionService.h"

namespace platform {

// Only the exact text "granted" makes requests succeed; any other configured answer declines them.
PermissionService::PermissionService(const ServicesContext& context)
    : m_Recorder(context.Recorder("permissions")),
      m_GrantsRequests(context.settings.String("permissions.answer", "granted") == "granted") {
    for (std::string& permission : context.settings.Strings("permissions.granted")) {
        m_Granted.insert(std::move(permission));
    }
}

bool PermissionService::HasUserAuthorizedPermission(std::string_view permission) const {
    return m_Granted.contains(permission);
}

void PermissionService::RequestUserPermission(std::string_view permission) {
    const nlohmann::json args = {{"permission", permission}};
    if (!m_GrantsRequests) {
        m_Recorder.NotAccepted("RequestUserPermission", args, "denied", "the user declined");
        return;
    }
    // Repeating a grant leaves the set unchanged but is still recorded.
    m_Granted.emplace(permission);
    m_Recorder.Accepted("RequestUserPermission", args);
}

}  // namespace platform
