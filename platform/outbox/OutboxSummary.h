#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

namespace platform {

// What each outside service received, from the outboxes of a data directory: per service (the outbox's
// file name), the events received by name with their counts, and every record the service did not accept
// with its call, name, outcome and reason. A line that is not a JSON object is counted under
// "unreadable_lines" rather than stopping the summary.
//
// {"firebase_analytics": {"events": {"LogAppLaunchEvent": 1}, "refusals": [{"call": "LogEvent",
//  "name": "1bad", "outcome": "dropped", "reason": "..."}], "records": 3, "unreadable_lines": 0}, ...}
nlohmann::json SummarizeOutboxes(const std::filesystem::path& dataDirectory);

}  // namespace platform
