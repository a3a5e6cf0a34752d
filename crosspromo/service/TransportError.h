#pragma once

#include <string>

#include "engine/net/WebRequest.h"

namespace kiv {

// What went wrong with a finished request, in the transport's words; an answer with an error status that
// arrived whole names the status.
inline std::string TransportError(const engine::net::WebRequest& request) {
    if (!request.error().empty()) return request.error();
    return "HTTP status " + std::to_string(request.responseCode());
}

}  // namespace kiv
