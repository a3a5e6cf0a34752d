/*
 * Reads the outbox files of a data directory line by line and folds each file into one JSON
 * object, keyed by the file name without its extension. Each line is parsed by itself, so a
 * damaged one costs only its own record.
 */
#include "platform/outbox/OutboxSummary.h"

#include <fstream>
#include <string>

namespace platform {

namespace {
nlohmann::json SummarizeOne(const std::filesystem::path& file) {
    nlohmann::json events = nlohmann::json::object();
    nlohmann::json refusals = nlohmann::json::array();
    int records = 0;
    int unreadable = 0;
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        // With exceptions turned off, a bad parse yields a discarded value, which is not an object
        // and so falls into the unreadable count below.
        const nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
        if (!record.is_object()) {
            ++unreadable;
            continue;
        }
        ++records;
        const std::string call = record.value("call", "");
        const nlohmann::json& args =
            record.contains("args") && record["args"].is_object() ? record["args"] : nlohmann::json::object();
        const std::string name =
            args.contains("name") && args["name"].is_string() ? args["name"].get<std::string>() : "";
        const std::string outcome = record.value("outcome", "");
        // Events (LogEvent, NewDesignEvent, sendEvent ...) count when they reached the service, changed or
        // not.
        const bool isEvent = call.find("Event") != std::string::npos || call == "sendEvent";
        // A "changed" event is counted here and also listed among the refusals below, so the two
        // groups overlap and need not add up to the record count.
        if (isEvent && !name.empty() && (outcome == "accepted" || outcome == "changed")) {
            events[name] = events.value(name, 0) + 1;
        }
        if (outcome != "accepted") {
            nlohmann::json refusal = {
                {"call", call}, {"outcome", outcome}, {"reason", record.value("reason", "")}};
            if (!name.empty()) refusal["name"] = name;
            refusals.push_back(std::move(refusal));
        }
    }
    return {
        {"events", events}, {"refusals", refusals}, {"records", records}, {"unreadable_lines", unreadable}};
}
}  // namespace

nlohmann::json SummarizeOutboxes(const std::filesystem::path& dataDirectory) {
    nlohmann::json summary = nlohmann::json::object();
    const std::filesystem::path folder = dataDirectory / "outbox";
    std::error_code error;
    // If the folder cannot be opened, the error overload gives an end iterator, and the summary
    // stays an empty object.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".jsonl") continue;
        summary[entry.path().stem().string()] = SummarizeOne(entry.path());
    }
    return summary;
}

}  // namespace platform
